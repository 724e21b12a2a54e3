// The studio, level 13, on the real art, entered as the story enters it: after the studio card's
// Start (a first visit, no prop held) or after the photo shoot's Back (a re-visit, one prop
// flag still set). The photo shoot is a stand-in that notes what it was handed. Each step is
// played by pointer, as a child plays it.
#pragma once

#include <string>

#include "scenes/studio/photo_session.h"
#include "scenes/studio/studio.h"
#include "scenes/studio/studio_props.h"
#include "support/room_game.h"

namespace lumora::test {

inline constexpr const char* kPhotoStandIn = "StudioTestPhotoShoot";

// What the photo shoot hands back with its Back button.
struct FromPhotoShoot {
  StudioPropIndex held = kCap;
  int seconds = 75;
  int bar = 60;
  int score = 900;
};

class StudioTest : public virtual RoomGameTest {
 protected:
  static constexpr int kRoom = 13;
  static constexpr int kPhotoShoot = 14;
  static constexpr int kFillTicks = 36;

  void registerRooms(Library& library) override {
    registerStudio(library);
    ArtBuilder b{library};
    auto next = b.symbol(kPhotoStandIn);
    ArtBuilder::stopOn(*next, {1});
    b.add(next);
    library.registerClass(kPhotoStandIn,
                          [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  }
  void SetUp() override {
    RoomGameTest::SetUp();
    root().setLevelSymbols([](int level) {
      return level == kRoom ? std::string(Step13_Lumora::kSymbol) : kPhotoStandIn;
    });
  }

  [[nodiscard]] Step13_Lumora& studio() const { return roomAs<Step13_Lumora>(); }
  [[nodiscard]] TestLevel* photoShoot() {
    auto* host = root().container();
    return host != nullptr ? dynamic_cast<TestLevel*>(host->step()) : nullptr;
  }

  // The studio card's Start, early in a game: no prop and no lamp yet.
  void enterFirstVisit() { startRoom(); }
  // The photo shoot's Back: the lamps were lit in the first visit and one prop is held.
  void enterReVisit(FromPhotoShoot from = {}) {
    SharedState& s = state();
    s.isGlobalLamp1 = s.isGlobalLamp2 = s.isGlobalLamp3 = s.isGlobalHand = true;
    s.*studioProp(from.held).held = true;
    s.lTime = from.seconds;
    s.barFrame = from.bar;
    s.scoreGame = from.score;
    startRoom();
  }
  void startRoom() {
    startLevel(kRoom);
    game().sound().playMusic(SoundController_Lumora::MUSIC_INGAME13);
  }

  // ---- Steps of a visit, by pointer ----

  void untilLampsOffered() {
    tickUntil([&] { return label("lamp3Mc") == "offer"; }, 200, "the photographer's leaving");
  }
  void switchOnLamps() {
    for (const char* hit : {"hitLamp1", "hitLamp2", "hitLamp3"}) player().tap(hit);
  }
  void openBox() {
    player().tap("prosBox");
    tickUntilLabel("props", "taskLbl", 60);
  }
  // A first visit up to the open menu.
  void toOpenMenu() {
    enterFirstVisit();
    untilLampsOffered();
    switchOnLamps();
    openBox();
  }
  // The menu button that shows `prop`.
  [[nodiscard]] Clip& button(StudioPropIndex prop) const {
    for (const char* name : kPropButtons) {
      auto& b = dynamic_cast<Clip&>(*clip("props").find(name));
      if (b.symbolName() == studioProp(prop).button) return b;
    }
    throw std::logic_error("the menu shows no button for the " +
                           std::string(studioProp(prop).name));
  }
  // The prop handed to Zorie: the bubbles tapped, any other carried from its button to her.
  void give(StudioPropIndex prop) {
    player().tap(button(prop));
    if (prop != kBubbles) tapWithin("zorie");
  }
  void untilRest(StudioPropIndex prop) { tickUntilLabel("zorie", studioProp(prop).rest, 400); }
  void untilFillDone() {
    tickUntil([&] { return !studio().barFilling; }, kFillTicks + 2, "the end of the bar's fill");
  }
  void closeBox() {
    player().tap("prosBox");
    tickUntilLabel("cameraMc", "up", 120);
  }
  // A visit from the box to the camera's tap: `prop` given, the box closed and the photo shoot
  // built.
  void dressTheSetWith(StudioPropIndex prop) {
    openBox();
    give(prop);
    untilRest(prop);
    closeBox();
    picture(studioProp(prop).name);
    player().tap("cameraMc");
    ASSERT_NE(dynamic_cast<Step14_Lumora*>(room()), nullptr) << "the camera built no photo shoot";
  }

  [[nodiscard]] int heldFlags() {
    int n = 0;
    for (const StudioProp& p : studioProps()) n += state().*p.held ? 1 : 0;
    return n;
  }
};

}  // namespace lumora::test
