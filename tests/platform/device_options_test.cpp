// The command line, and where the game finds its files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app_loop.h"
#include "platform/data_paths.h"
#include "platform/options.h"
#include "platform/video_driver.h"

namespace lumora {
namespace {

using Action = ParsedOptions::Action;

// One accepted command line and what parsing it must yield. The width, height and fullscreen
// fields are checked for help and version rows too, so these carry the untouched defaults of 1200,
// 720 and false.
struct GoodCase {
  std::vector<std::string> args;
  Action action;
  int width;
  int height;
  bool fullscreen;
};

TEST(DeviceOptions, GoodCommandLines) {
  // Both spellings of the size option are covered, value as the next argument and value after an
  // equals sign. The 64x16384 row shows that width and height are judged separately, with no
  // demand on their ratio. When version is followed by help, help is the action that remains.
  const GoodCase cases[] = {
      {{}, Action::Run, 1200, 720, false},
      {{"--size", "800x600"}, Action::Run, 800, 600, false},
      {{"--size=1024x768"}, Action::Run, 1024, 768, false},
      {{"--size", "64x16384"}, Action::Run, 64, 16384, false},
      {{"--fullscreen"}, Action::Run, 1200, 720, true},
      {{"--help"}, Action::Help, 1200, 720, false},
      {{"--version"}, Action::Version, 1200, 720, false},
      {{"--version", "--help"}, Action::Help, 1200, 720, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedOptions parsed = parseOptions(c.args);
    EXPECT_EQ(parsed.action, c.action) << parsed.error;
    EXPECT_EQ(parsed.window.width, c.width);
    EXPECT_EQ(parsed.window.height, c.height);
    EXPECT_EQ(parsed.window.fullscreen, c.fullscreen);
  }
}

// One refused command line. The named text is searched for inside the message, so the rest of the
// wording may change freely.
struct BadCase {
  std::vector<std::string> args;
  std::string named;  // what the message must name
};

TEST(DeviceOptions, BadCommandLinesFailWithOneLineNamingTheProblem) {
  // A size option without a value is reported by its own name, while a bad value is reported as
  // typed, including a leading space or a capital X. A size together with fullscreen is refused
  // even though each is accepted alone.
  const BadCase cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"-h"}, "-h"},
      {{"level3"}, "level3"},
      {{"--size"}, "--size"},
      {{"--size", "800"}, "800"},
      {{"--size", "800x"}, "800x"},
      {{"--size", "0x600"}, "0x600"},
      {{"--size", "-800x600"}, "-800x600"},
      {{"--size", "800X600"}, "800X600"},
      {{"--size", "800x600x2"}, "800x600x2"},
      {{"--size", "99999x600"}, "99999x600"},
      {{"--size", " 800x600"}, " 800x600"},
      {{"--size=800x600", "--fullscreen"}, "--fullscreen"},
      {{"--help", "--bogus"}, "--bogus"},  // a mistyped line never starts anything, not even help
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedOptions parsed = parseOptions(c.args);
    EXPECT_EQ(parsed.action, Action::Fail);
    EXPECT_NE(parsed.error.find(c.named), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

TEST(DeviceOptions, ArgvSkipsTheProgramName) {
  // The program name slot holds a real option on purpose. If it were read, fullscreen would be
  // set, or the line refused for combining it with a size. The array has no closing null, so the
  // count of 3 is what bounds the reading.
  const char* argv[] = {"--fullscreen", "--size", "640x480"};
  const ParsedOptions parsed = parseOptions(3, argv);
  EXPECT_EQ(parsed.action, Action::Run) << parsed.error;
  EXPECT_FALSE(parsed.window.fullscreen);
  EXPECT_EQ(parsed.window.width, 640);
}

// SDL takes a driver that shows nothing when it finds no display; only a driver asked for by name
// counts as a display.
TEST(DeviceStartUp, ADriverThatShowsNothingIsADisplayOnlyWhenAskedFor) {
  struct Case {
    const char* current;
    const char* asked;
    bool noDisplay;
  };
  // The asked text is a comma-separated list matched without regard to case: "DUMMY" and
  // "x11,dummy" both count as asking for dummy. Whole names are compared, so "offscreenx" does not
  // ask for offscreen. Having no current driver at all also means no display.
  const Case cases[] = {
      {"x11", "", false},
      {"wayland", "", false},
      {"x11", "offscreen", false},
      {"offscreen", "", true},
      {"dummy", "", true},
      {"offscreen", "x11", true},
      {"offscreen", "offscreen", false},
      {"dummy", "DUMMY", false},
      {"dummy", "x11,dummy", false},
      {"offscreen", "offscreenx", true},
      {"", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(noDisplayBehind(c.current, c.asked), c.noDisplay) << c.current << " / " << c.asked;
  }
}

TEST(DeviceStartUp, NoDisplayIsOneLineNamingItAndNoLoop) {
  // Video, once started, stays up for the whole process (see keepVideoDriverLoaded).
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "video was started by an earlier test";
  const char* before = std::getenv("SDL_VIDEODRIVER");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // replaces the variable.
  const std::string kept = before != nullptr ? before : "";
  // A driver name SDL does not know makes video start-up fail even on a machine that has a screen.
  setenv("SDL_VIDEODRIVER", "nonesuch", 1);
  std::string error;
  const auto loop = AppLoop::open(WindowOptions{}, error);
  // The environment is put back before the checks, so later tests in this process do not inherit
  // the unknown driver. A variable that was unset is removed again rather than left set to an
  // empty value.
  if (kept.empty()) {
    unsetenv("SDL_VIDEODRIVER");
  } else {
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  }
  EXPECT_EQ(loop, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find("nonesuch"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(DeviceDataPaths, TheTreeHangsFromTheExecutablesFolder) {
  // Path equality compares element by element and does not touch the disk, so a trailing slash or
  // a "." element would make otherwise equal folders differ. The three spellings therefore pass
  // only if the result is normalised. None of these folders has to exist.
  for (const char* bin : {"/opt/game/bin", "/opt/game/bin/", "/opt/game/./bin/"}) {
    SCOPED_TRACE(bin);
    const DataPaths paths = dataPathsFor(bin);
    EXPECT_EQ(paths.binDir, std::filesystem::path("/opt/game/bin"));
    EXPECT_EQ(paths.dataDir, std::filesystem::path("/opt/game/share/lumora"));
  }
  EXPECT_EQ(moduleFileName("Lumora"), "Lumora.so");
}

TEST(DeviceDataPaths, TheExecutableIsFoundWhereverTheWorkingDirectoryIs) {
  const auto before = std::filesystem::current_path();
  // Moving to the temporary folder exposes any answer that depends on the working directory, such
  // as a relative path.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::string error;
  const auto dir = executableDir(error);
  // Restored before the ASSERT, which leaves the test at once on failure and would otherwise
  // strand later tests in the temporary folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(dir.has_value()) << error;
  // Asks the file system whether both name the same folder, so symbolic links or a different
  // spelling do not matter.
  EXPECT_TRUE(std::filesystem::equivalent(*dir, LUMORA_TEST_BIN_DIR)) << *dir;
}

}  // namespace
}  // namespace lumora
