// The data folder as the game and the build load it: the real one loads whole, and a missing or
// damaged sheet, page, mask, manifest or font gives one line naming the file, never a crash.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/library.h"
#include "platform/asset_check.h"
#include "platform/asset_error.h"
#include "platform/asset_loader.h"
#include "platform/manifest_loader.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// The folder that the build made. The tests only read it; damage is done to copies in a temporary
// folder.
const fs::path kDataDir = LUMORA_TEST_DATA_DIR;

// Binary mode keeps the bytes of pages and fonts as they are. A file that cannot be opened gives
// "", the same as an empty one.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed by the end of
// the statement, and a load that follows sees all the bytes.
void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The message of the AssetError that `load` throws, or "" when none.
std::string failureOf(const std::function<void()>& load) {
  // Only AssetError is turned into text. Any other exception passes through and fails the test,
  // which is how a loader that lets a library's own exception escape is noticed.
  try {
    load();
  } catch (const AssetError& e) {
    return e.what();
  }
  return "";
}

TEST(AssetLoaderTest, TheBuiltDataFolderLoadsWhole) {
  Library library;
  // This has to end the test on failure, since the lines below dereference drawings that a failed
  // load may not have provided.
  ASSERT_EQ(failureOf([&] { checkDataFolder(kDataDir, library); }), "");
  ASSERT_TRUE(library.hasSymbol("MainClass"));
  ASSERT_TRUE(library.hasSymbol("Lumora"));
  const DrawingDef& face = *library.drawing("startButtonFace");
  EXPECT_GE(face.page, 0);
  EXPECT_TRUE(fs::path(library.pages().at(static_cast<std::size_t>(face.page)).file).is_absolute());
  // The mask holds one element for each cell of its width by height.
  EXPECT_EQ(face.maskWidth * face.maskHeight, static_cast<int>(face.mask.size()));
  // The button's face is round: its centre is in its shape, the corner of its box is not.
  const Rect& b = face.bounds;
  EXPECT_TRUE(face.shapeContains({b.x + b.width / 2, b.y + b.height / 2}));
  // Half a unit in from the corner, so the point is within the box and only the round shape can
  // exclude it.
  EXPECT_FALSE(face.shapeContains({b.x + 0.5, b.y + 0.5}));
  const DrawingDef& hit = *library.drawing("hitStartButton");
  EXPECT_TRUE(hit.hitArea);
  // A hit area has a shape to test points against but no picture, which page -1 marks; drawn ones
  // count their pages from 0.
  EXPECT_EQ(hit.page, -1);
}

// A data folder of one sheet, one manifest and the fonts, copied from the built one, to damage.
class DamagedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in separate folders.
    dir = fs::temp_directory_path() /
          ("lumora-assets-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run would make copy_file below throw, because it does not
    // overwrite by default.
    fs::remove_all(dir);
    // The sheet with all of its pages, however many the bake made.
    fs::create_directories(dir / "textures");
    fs::copy(kDataDir / "textures/frame", dir / "textures/frame");
    for (const char* file : {"assets/frame/start.yaml", "fonts/Quicksand-Regular.ttf",
                             "fonts/Quicksand-Medium.ttf", "fonts/Quicksand-Bold.ttf"}) {
      fs::create_directories((dir / file).parent_path());
      fs::copy_file(kDataDir / file, dir / file);
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  // A new Library for each check, so that drawings loaded by an earlier check in the same test
  // cannot be taken for duplicates or fill a gap.
  std::string check() {
    Library library;
    return failureOf([&] { checkDataFolder(dir, library); });
  }
  void cut(const char* file, std::size_t keep) {
    writeFile(dir / file, readFile(dir / file).substr(0, keep));
  }
  // The length stays the same and the XOR with a nonzero value is sure to change the byte, so only
  // the content is damaged.
  void flipByte(const char* file, std::size_t at) {
    std::string bytes = readFile(dir / file);
    bytes.at(at) = static_cast<char>(bytes.at(at) ^ 0x5a);
    writeFile(dir / file, bytes);
  }
  // Changes the first match only. The assertion inside a helper leaves just the helper: the test
  // is marked as failed but runs on.
  void replace(const char* file, const std::string& from, const std::string& to) {
    std::string text = readFile(dir / file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    writeFile(dir / file, text.replace(at, from.size(), to));
  }
  // The line of the file that holds `what`, from 1.
  int lineOf(const char* file, const std::string& what) {
    const std::string text = readFile(dir / file);
    return 1 +
           static_cast<int>(std::count(
               text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(what)), '\n'));
  }

  fs::path dir;
};

// The baseline for the tests below: the undamaged copy gives no message, so what they report comes
// from their own damage.
TEST_F(DamagedDataTest, TheCopyLoads) { EXPECT_EQ(check(), ""); }

TEST_F(DamagedDataTest, AMissingOrDamagedPageIsNamedByItsAtlas) {
  const std::size_t size = fs::file_size(dir / "textures/frame/start.png");
  cut("textures/frame/start.png", size / 2);
  EXPECT_EQ(check(), "textures/frame/start.atlas:3: start.png: cut short before its end");
  // The whole page is put back before the next damage. The flipped byte then meets a file of full
  // length, and the complaint is about the checksum instead of the missing end.
  fs::copy_file(kDataDir / "textures/frame/start.png", dir / "textures/frame/start.png",
                fs::copy_options::overwrite_existing);
  flipByte("textures/frame/start.png", size / 2);
  EXPECT_EQ(check(), "textures/frame/start.atlas:3: start.png: damaged (a chunk's CRC is wrong)");
  fs::remove(dir / "textures/frame/start.png");
  EXPECT_EQ(check(), "textures/frame/start.atlas:3: start.png: missing");
  writeFile(dir / "textures/frame/start.png", "GIF89a");
  EXPECT_EQ(check(), "textures/frame/start.atlas:3: start.png: not a PNG");
}

TEST_F(DamagedDataTest, ADamagedAtlasOrMaskIsNamedWithItsLine) {
  replace("textures/frame/start.atlas", "lumora-atlas 1", "lumora-atlas 7");
  EXPECT_EQ(check(), "textures/frame/start.atlas:1: not an atlas of version 1 at scale 2");
  // Each damage is undone before the next, because a load reports only one failure and the earlier
  // one could hide the later.
  replace("textures/frame/start.atlas", "lumora-atlas 7", "lumora-atlas 1");

  // The space after the name keeps the search from stopping at a longer id that begins with
  // title0.
  const int titleLine = lineOf("textures/frame/start.atlas", "drawing title0 ");
  replace("textures/frame/start.atlas", "drawing title0 0 ", "drawing title0 3 ");
  EXPECT_EQ(check(),
            "textures/frame/start.atlas:" + std::to_string(titleLine) + ": title0: no such page");
  replace("textures/frame/start.atlas", "drawing title0 3 ", "drawing title0 0 ");

  // The mask file cut in the middle of a line, then without its last line.
  const std::string mask = readFile(dir / "textures/frame/start.mask");
  // The search starts before the final newline, so it finds the one that ends the line before the
  // last. With "a 1\nb 2\n", 8 bytes long, it looks back from 6, finds 3 and gives 4, where "b 2"
  // starts; the id is then "b". The cut below keeps 4 + 4 / 2 = 6 bytes, which leaves the id with
  // only part of its line.
  const std::size_t lastLine = mask.rfind('\n', mask.size() - 2) + 1;
  const std::string lastId = mask.substr(lastLine, mask.find(' ', lastLine) - lastLine);
  cut("textures/frame/start.mask", lastLine + (mask.size() - lastLine) / 2);
  EXPECT_EQ(check(), "textures/frame/start.mask:" +
                         std::to_string(lineOf("textures/frame/start.mask", lastId + " ")) + ": " +
                         lastId + ": the mask's runs do not fill its size");
  // Now the whole last line is gone. The id has no line to point at, so the message names the file
  // alone.
  cut("textures/frame/start.mask", lastLine);
  EXPECT_EQ(check(), "textures/frame/start.mask: " + lastId + ": no mask");
  fs::remove(dir / "textures/frame/start.mask");
  EXPECT_EQ(check(), "textures/frame/start.mask: cannot read");
}

TEST_F(DamagedDataTest, IdsAreUniqueAcrossSheets) {
  // The copy has the same ids under a name that sorts before start.atlas. The expected message
  // blames start.atlas and cites again.atlas as the first owner, so it depends on the order in
  // which sheets are loaded.
  fs::copy_file(dir / "textures/frame/start.atlas", dir / "textures/frame/again.atlas");
  fs::copy_file(dir / "textures/frame/start.mask", dir / "textures/frame/again.mask");
  EXPECT_EQ(check(),
            "textures/frame/start.atlas: startBackdrop: also a drawing of "
            "textures/frame/again.atlas");
}

TEST_F(DamagedDataTest, AManifestNamesWhatIsMissing) {
  fs::remove(dir / "textures/frame/start.atlas");
  EXPECT_EQ(check(),
            "assets/frame/start.yaml:" +
                std::to_string(lineOf("assets/frame/start.yaml", "drawing: startBackdrop")) +
                ": MainClass: unknown drawing startBackdrop");
  // The length is given because the bytes include a zero, which would otherwise end the string
  // early. The sheet is still missing at this point, yet the unreadable manifest is the one to be
  // reported.
  writeFile(dir / "assets/junk.yaml", std::string("\x89\x01{[\x00\x02", 6));
  EXPECT_EQ(check().rfind("assets/junk.yaml:", 0), 0U) << check();
}

TEST_F(DamagedDataTest, AMissingOrDamagedFontIsNamed) {
  cut("fonts/Quicksand-Bold.ttf", 1000);
  EXPECT_EQ(check().rfind("fonts/Quicksand-Bold.ttf: cannot open as a font", 0), 0U) << check();
  // The bold font is still cut short, so this also fixes that the medium font is looked at before
  // it.
  fs::remove(dir / "fonts/Quicksand-Medium.ttf");
  EXPECT_EQ(check(), "fonts/Quicksand-Medium.ttf: missing (the medium font)");
}

TEST_F(DamagedDataTest, TheCheckerSaysOneLineAndFails) {
  const std::string checker = std::string(LUMORA_TEST_BIN_DIR) + "/lumora-check-assets";
  auto run = [&](std::string& output) {
    // Standard error is joined to standard output, so the message is caught on either stream. The
    // quotes keep a path with spaces in one piece.
    FILE* p = popen(("'" + checker + "' '" + dir.string() + "' 2>&1").c_str(), "r");
    EXPECT_NE(p, nullptr);
    output.clear();
    // c is an int so that EOF stays distinct from a byte of value 255. Reading to the end before
    // pclose lets the checker finish its output.
    for (int c; (c = std::fgetc(p)) != EOF;) output += static_cast<char>(c);
    return pclose(p);
  };
  std::string output;
  EXPECT_EQ(run(output), 0);
  EXPECT_EQ(output, "");
  replace("assets/frame/start.yaml", "drawing: startBackdrop", "drawing: startBackdrap");
  EXPECT_NE(run(output), 0);
  // The whole output is compared, including its one newline, so a second line or a stray remark
  // would fail.
  EXPECT_EQ(output, "assets/frame/start.yaml:" +
                        std::to_string(lineOf("assets/frame/start.yaml", "startBackdrap")) +
                        ": MainClass: unknown drawing startBackdrap\n");
}

TEST(AssetLoaderTest, NoDataFolderIsNamed) {
  Library library;
  EXPECT_EQ(failureOf([&] { loadAssets("/nonexistent/lumora", library); }),
            "/nonexistent/lumora: no data folder");
}

// Every manifest of the game cut short anywhere fails with one line naming it, or loads.
TEST(AssetLoaderTest, AManifestCutShortAnywhereNeverCrashes) {
  constexpr std::size_t kCuts = 80;
  // The drawings are loaded once and copied for each cut. Manifests can then refer to them, while
  // symbols read from one cut do not carry over to the next.
  Library drawings;
  loadSheet(drawings, kDataDir / "textures/frame/start.atlas", "start.atlas");
  const fs::path sources = fs::path(LUMORA_SOURCE_DIR) / "assets";
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".yaml") continue;
    const std::string text = readFile(entry.path());
    const std::string name = entry.path().lexically_relative(sources).generic_string();
    for (std::size_t i = 1; i <= kCuts; ++i) {
      Library library = drawings;
      const std::string shown = failureOf([&] {
        ManifestLoader loader(library);
        // Multiplying before dividing spreads the cuts over short files too. A text of 200 bytes
        // is cut to 2, 5, 7 and so on, to 100 at i = 40, and is whole at i = 80; dividing first
        // would give steps of 2 and end at 160.
        loader.readText(text.substr(0, text.size() * i / kCuts), name);
        loader.finish();
      });
      // A cut can happen to leave a complete manifest, which is a valid result; only the form of a
      // failure is checked.
      if (shown.empty()) continue;
      EXPECT_EQ(shown.rfind(name + ":", 0), 0U) << shown;
      EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
    }
  }
}

}  // namespace
}  // namespace lumora::test
