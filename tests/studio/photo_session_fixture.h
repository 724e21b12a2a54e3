// The photo shoot, level 14, on the real art, entered as the studio's camera tap enters it, with
// a stand-in for the studio's set-up (level 13): a plain level that notes the clock it was
// handed. Every step is played by pointer, as a child plays it. Captures can be drawn by the real
// renderer, the one the game draws with.
#pragma once

#include <memory>
#include <string>

#include "platform/offscreen_renderer.h"
#include "scenes/studio/photo_session.h"
#include "scenes/studio/studio_props.h"
#include "support/room_game.h"

namespace lumora::test {

inline constexpr const char* kStudioStandIn = "PhotoSessionTestStudio";
inline constexpr int kShootLevel = 14;
inline constexpr int kStudioLevel = 13;
inline constexpr int kPhotoLimit = 200;  // ticks from the shutter to the end of any pose

class PhotoSessionTest : public virtual RoomGameTest {
 protected:
  void registerRooms(Library& library) override {
    registerPhotoSession(library);
    ArtBuilder b{library};
    auto studio = b.symbol(kStudioStandIn);
    ArtBuilder::stopOn(*studio, {1});
    b.add(studio);
    library.registerClass(kStudioStandIn,
                          [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  }
  void SetUp() override {
    RoomGameTest::SetUp();
    root().setLevelSymbols([](int level) {
      return level == kShootLevel ? std::string(Step14_Lumora::kSymbol) : kStudioStandIn;
    });
  }
  void TearDown() override {
    RoomGameTest::TearDown();
    renderer_.reset();
  }

  // Photos drawn by the real renderer (pictures, when asked for, share it).
  void useRealRenderer() {
    if (pictures_) return;  // already drawing
    renderer_ = std::make_unique<OffscreenRenderer>(*library_,
                                                    std::string(LUMORA_TEST_DATA_DIR) + "/fonts");
    game().device.setRenderer(&renderer_->renderer());
  }
  [[nodiscard]] OffscreenRenderer& gpu() { return pictures_ ? pictures_->renderer() : *renderer_; }

  // The studio's camera tap: Zorie holds `prop`, the chapter's clock, bar and score go along.
  void enterShoot(bool SharedState::*prop, int seconds = 40, int bar = 30, int score = 900) {
    state().*prop = true;
    state().lTime = seconds;
    state().barFrame = bar;
    state().scoreGame = score;
    startLevel(kShootLevel);
  }

  [[nodiscard]] Step14_Lumora& shoot() const { return roomAs<Step14_Lumora>(); }
  [[nodiscard]] TestLevel* studio() const {
    auto* host = game_->root->container();
    return host != nullptr ? dynamic_cast<TestLevel*>(host->step()) : nullptr;
  }
  [[nodiscard]] bool takesPresses(const std::string& name) const {
    return room()->part(name).mouseEnabled();
  }

  // The backdrop offered with its pulse, and taken.
  void takeBackdrop() {
    tickUntil([&] { return takesPresses("bgBtn"); }, 20, "the backdrop's offer");
    player().tap("bgBtn");
  }
  // One photo, from the shutter to the end of the pose (the controls on again).
  void takePhoto(const std::string& step = "") {
    player().tap("cameraBtn");
    tickUntil([&] { return shoot().photoHeld(); }, kPhotoLimit, "the photo frame");
    if (!step.empty()) picture(step);
    tickUntil([&] { return !shoot().photoHeld(); }, kPhotoLimit, "the print's development");
    tickUntil([&] { return takesPresses("cameraBtn"); }, kPhotoLimit, "the pose's end");
  }
  void takeSet() {
    for (int i = 0; i < Step14_Lumora::kSlots; ++i) takePhoto();
  }
  // The finish, Zorie's cheer and the panel up to its live buttons.
  void finishChapter() {
    player().tap("finishMc");
    untilPanelLive();
  }

  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace lumora::test
