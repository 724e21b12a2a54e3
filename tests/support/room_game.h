// The real game on the real art and manifests, with the rooms that a test registers, played by
// pointer, key and tick on the fake device. With LUMORA_PICTURES set, `picture("step")` saves
// what the real renderer shows; with LUMORA_CANVAS=tall as well, the canvas is the taller one of
// 800 × 600 that a screen taller than 0.65 of its width shows, floor and all.
//
// A room is entered as the story enters it: the level number set and the root's startLevel(),
// or through the menu and the card by pointer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "display/leaves.h"
#include "platform/asset_loader.h"
#include "platform/offscreen_renderer.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_table.h"
#include "shell/shell_fixture.h"
#include "support/picture.h"

namespace lumora::test {

class RoomGameTest : public ::testing::Test {
 protected:
  using S = SoundController_Lumora;
  // Ticks from a chapter's closing laugh to its panel's live buttons.
  static constexpr int kChapterPanelLimit = 600;

  // Registers the level classes that the test plays.
  virtual void registerRooms(Library& library) = 0;

  void SetUp() override {
    library_ = std::make_unique<Library>(loadAssets(LUMORA_TEST_DATA_DIR));
    Lumora::registerClasses(*library_);
    registerRooms(*library_);
    makeGame();
    game_->start();
  }
  // The device, the runtime and the player over the library, not started yet: sounds go to
  // `audio` (the recording one by default), pictures when asked for are drawn by the renderer.
  void makeGame(AudioDevice* audio = nullptr) {
    if (Pictures::folder()) pictures_ = std::make_unique<Pictures>(*library_);
    game_ = std::make_unique<GameFixture>(*library_, audio != nullptr ? audio : &audio_);
    if (pictures_) game_->device.setRenderer(&pictures_->renderer().renderer());
    game_->runtime.stage().setVisibleRect(Pictures::canvas());
  }
  void TearDown() override { game_.reset(); }

  // Builds level `n` as a jump or a card's Start does.
  void startLevel(int n) {
    state().currentLevel = n;
    game_->root->startLevel();
    ASSERT_NE(room(), nullptr) << "level " << n << " was not built";
  }

  [[nodiscard]] SceneTemplate* room() const {
    auto* host = game_->root->container();
    return host != nullptr ? dynamic_cast<SceneTemplate*>(host->step()) : nullptr;
  }
  template <class Room>
  [[nodiscard]] Room& roomAs() const {
    auto* r = dynamic_cast<Room*>(room());
    if (r == nullptr) throw std::logic_error("the level shown is not the one expected");
    return *r;
  }
  [[nodiscard]] Clip& clip(const std::string& name) const { return room()->clip(name); }
  [[nodiscard]] std::string label(const std::string& name) const {
    return clip(name).currentLabel();
  }
  [[nodiscard]] std::string text(const std::string& name) const {
    return dynamic_cast<TextField&>(room()->part(name)).text();
  }
  [[nodiscard]] int barFrame() const { return clip("gameBar").currentFrame(); }

  // Ticks until `done` holds, at most `limit` ticks; fails the test when it never does.
  void tickUntil(const std::function<bool()>& done, int limit, const std::string& what) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return;
      player().tick();
    }
    ASSERT_TRUE(done()) << what << " did not happen within " << limit << " ticks";
  }
  // Ticks until the named symbol shows `wanted` as its current label.
  void tickUntilLabel(const std::string& name, const std::string& wanted, int limit = 500) {
    tickUntil([&] { return room() != nullptr && label(name) == wanted; }, limit,
              name + " at \"" + wanted + "\"");
  }
  // Ticks until the chapter's score panel rests with its stars lit and its buttons live.
  void untilPanelLive() {
    tickUntil([&] { return room() != nullptr && label("levelUp") == "end" && state().starFlag; },
              kChapterPanelLimit, "the panel with its stars");
    picture("panel");
  }
  // Ticks until the wish bubble rests with `wish` in it.
  void tickUntilWish(const std::string& wish, int limit = 500) {
    tickUntil(
        [&] {
          return room() != nullptr && room()->nextActionH == wish && label("bubbleH") == "canAct";
        },
        limit, "the wish " + wish);
  }

  // Taps the named button of the screen on top (the menu's Play, a card's Start).
  void tapOnTop(const std::string& name) {
    const auto* top = dynamic_cast<const Container*>(game().top());
    ASSERT_NE(top, nullptr);
    const DisplayObject* target = top->find(name);
    ASSERT_NE(target, nullptr) << "the screen on top has no " << name;
    player().tap(*target);
  }

  // Presses within the bounding box of a placed part (a drop place or a receiver), even where
  // something above it is the press target: the drops test the pointer against the box.
  void tapWithin(const std::string& name) {
    player().beginAction();
    const Rect box = room()->part(name).boundsIn(nullptr);
    player().tapAt({box.x + box.width / 2, box.y + box.height / 2});
  }

  [[nodiscard]] static std::string asset(int sound) {
    return soundTable()[static_cast<std::size_t>(sound)].asset;
  }
  [[nodiscard]] int starts(int sound) const { return startsOf(audio_, asset(sound)); }
  [[nodiscard]] bool sounding(int sound) const { return test::sounding(audio_, asset(sound)); }

  void picture(const std::string& step) {
    if (pictures_) pictures_->take(game_->runtime.stage(), step);
  }

  Lumora& root() { return *game_->root; }
  Player& player() { return game_->player; }
  SharedState& state() { return game_->state(); }
  GameFixture& game() { return *game_; }

  std::unique_ptr<Library> library_;
  std::unique_ptr<Pictures> pictures_;
  RecordingAudio audio_;
  std::unique_ptr<GameFixture> game_;
};

}  // namespace lumora::test
