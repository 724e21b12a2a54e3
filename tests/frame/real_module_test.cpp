// The start tap loads the game module that the build made, from the folder the frame is given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app_frame_fixture.h"
#include "platform/data_paths.h"
#include "platform/module_library.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadFailed = "Error: Cannot load the specified file.";

const fs::path kBuiltModule = fs::path(LUMORA_TEST_BIN_DIR) / moduleFileName("Lumora");

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& bytes, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

class RealModuleTest : public AppFrameTest {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("lumora-module-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    AppFrameTest::TearDown();
    fs::remove_all(folder_);
  }

  // A start tap that fails: the frame's line on standard error, the start screen as it was and
  // Start armed again. Gives what was written to standard error.
  std::string tapAndFail() {
    testing::internal::CaptureStderr();
    player().tap("start2");
    player().tick();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(kLoadFailed), std::string::npos) << said;
    EXPECT_EQ(frame().GameState, "menu");
    EXPECT_EQ(frame().loadedObject(), nullptr);
    EXPECT_NE(frame().childByName("bar"), nullptr);
    EXPECT_FALSE(frame().loadUnderWay());
    return said;
  }

  void tapAndStart() {
    player().tap("start2");
    player().tick();
    ASSERT_NE(frame().loadedObject(), nullptr);
    EXPECT_EQ(frame().loadedObject()->symbolName(), "Lumora");
    EXPECT_EQ(frame().GameState, "play");
    EXPECT_EQ(player().find("start2"), nullptr);
  }

  fs::path folder_;
};

TEST_F(RealModuleTest, AMissingModuleFailsAndTheNextTapLoadsItOnceItIsThere) {
  FolderModuleLoader modules(folder_);
  start(modules);
  player().tick(kTicksUntilStartIsArmed);
  tapAndFail();

  const std::string file = moduleFileName("Lumora");
  fs::create_symlink(kBuiltModule, folder_ / file);
  tapAndStart();
}

// The built module cut short, as a broken copy or download leaves it: the length kept, and what
// the loader says of it (none for the whole file, which loads).
struct Cut {
  const char* name;
  std::uintmax_t (*length)(std::uintmax_t whole);
  const char* reason;
};

void PrintTo(const Cut& cut, std::ostream* os) { *os << cut.name; }

class CutModuleTest : public RealModuleTest, public testing::WithParamInterface<Cut> {};

TEST_P(CutModuleTest, FailsAsAnyLoadDoesAndTheNextTapTriesAgain) {
  const Cut& cut = GetParam();
  const std::string whole = bytesOf(kBuiltModule);
  ASSERT_FALSE(whole.empty());
  const std::string::size_type kept = cut.length(whole.size());
  const fs::path file = folder_ / moduleFileName("Lumora");
  write(file, whole.substr(0, kept), std::ios::trunc);
  FolderModuleLoader modules(folder_);
  start(modules);
  player().tick(kTicksUntilStartIsArmed);
  if (cut.reason == nullptr) {
    tapAndStart();
    return;
  }

  const std::string said = tapAndFail();
  EXPECT_NE(said.find(cut.reason), std::string::npos) << said;
  tapAndFail();  // a second tap makes a new load, which fails the same way

  write(file, whole.substr(kept), std::ios::app);  // the rest of the file put back
  tapAndStart();
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, CutModuleTest,
    testing::Values(Cut{"Empty", [](std::uintmax_t) -> std::uintmax_t { return 0; },
                        "shorter than an ELF header"},
                    // The 64 bytes of a 64-bit ELF header alone.
                    Cut{"HeaderOnly", [](std::uintmax_t) -> std::uintmax_t { return 64; },
                        "program headers lie past its end"},
                    Cut{"OnePage", [](std::uintmax_t) -> std::uintmax_t { return 4096; },
                        "a loadable segment lies past its end"},
                    // In a release's loadable segments; in a build with debugging information,
                    // past them, in what only the section headers describe.
                    Cut{"Half", [](std::uintmax_t whole) { return whole / 2; }, "cut short"},
                    Cut{"AllButTheLastByte", [](std::uintmax_t whole) { return whole - 1; },
                        "section headers lie past its end"},
                    Cut{"Whole", [](std::uintmax_t whole) { return whole; }, nullptr}),
    [](const testing::TestParamInfo<Cut>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace lumora::test
