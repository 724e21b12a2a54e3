// The start tap loads the game module that the build made, from the folder the frame is given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app_frame_fixture.h"
#include "platform/data_paths.h"
#include "platform/module_library.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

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
  fs::path folder_;
};

TEST_F(RealModuleTest, AMissingModuleFailsAndTheNextTapLoadsItOnceItIsThere) {
  FolderModuleLoader modules(folder_);
  start(modules);
  player().tick(kTicksUntilStartIsArmed);

  testing::internal::CaptureStderr();
  player().tap("start2");
  player().tick();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Error: Cannot load the specified file."),
            std::string::npos);
  EXPECT_EQ(frame().GameState, "menu");
  EXPECT_EQ(frame().loadedObject(), nullptr);

  const std::string file = moduleFileName("Lumora");
  fs::create_symlink(fs::path(LUMORA_TEST_BIN_DIR) / file, folder_ / file);
  player().tap("start2");
  player().tick();
  ASSERT_NE(frame().loadedObject(), nullptr);
  EXPECT_EQ(frame().loadedObject()->symbolName(), "Lumora");
  EXPECT_EQ(frame().GameState, "play");
  EXPECT_EQ(player().find("start2"), nullptr);
}

}  // namespace
}  // namespace lumora::test
