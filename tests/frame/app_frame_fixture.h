// The app frame on the real start-screen data, over a fake device, driven by the scripted player.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "display/library.h"
#include "display/module_loader.h"
#include "display/runtime.h"
#include "frame/main_class.h"
#include "platform/asset_loader.h"
#include "support/fake_device.h"
#include "support/player.h"

namespace lumora::test {

// Ticks from the frame's creation until the bar displays stand on their last frame: the start
// animation shows frame 1 when made and reaches 12 in 11 ticks, and the bars then go from 2 to 126.
inline constexpr int kTicksUntilStartIsArmed = 11 + 124;

class AppFrameTest : public ::testing::Test {
 protected:
  // Puts a frame that loads its module through `modules` on the stage; an empty property id is a
  // platform without analytics.
  void start(ModuleLoader& modules, const std::string& osType = "android",
             const std::string& propertyId = "G-TEST") {
    library_ = std::make_unique<Library>(loadAssets(LUMORA_TEST_DATA_DIR));
    MainClass::registerClasses(*library_, modules, Analytics(propertyId, views_), osType);
    runtime_ = std::make_unique<Runtime>(*library_, device_);
    frame_ = runtime_->makeAs<MainClass>("MainClass");
    runtime_->stage().addChild(frame_);
    frame_->attach();
    player_ = std::make_unique<Player>(*runtime_);
  }

  void TearDown() override {
    player_.reset();
    if (frame_) runtime_->stage().removeChild(frame_.get());
    frame_.reset();
    runtime_.reset();
  }

  Player& player() { return *player_; }
  MainClass& frame() { return *frame_; }
  Stage& stage() { return runtime_->stage(); }

  FakeDevice device_;
  std::ostringstream views_;

 private:
  std::unique_ptr<Library> library_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<MainClass> frame_;
  std::unique_ptr<Player> player_;
};

}  // namespace lumora::test
