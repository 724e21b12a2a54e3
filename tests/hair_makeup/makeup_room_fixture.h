// The make-up room, level 6, on the real art, entered as the waiting corner leaves it, with the
// real hall behind its way back; every other level is a stand-in. Each step is played by
// pointer, as a child plays it: a kind opened, a shade picked and put on, Done, the laugh.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "salon_fixture.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "scenes/home_hub/hub.h"
#include "shell/audio/sound_table.h"

namespace lumora::test {

// What the waiting corner hands on, late in the branch.
struct FromCorner {
  int seconds = 300;
  int bar = 40;
  int score = 1100;
  bool stylist = true;       // who did the hair behind the make-up door
  bool fashionDone = false;  // the fashion branch came first
};

class MakeupRoomTest : public SalonTest {
 protected:
  static constexpr int kRoom = 6;
  static constexpr int kHall = 2;
  static constexpr int kFlightTicks = 11;  // 0.4 s of coin, and the tick that sees it land

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kHall, kRoom}; }
  void registerBranch(Library& library) override {
    registerMakeupRoom(library);
    registerHub(library);
  }

  // The corner's jump: its clock, bar and score, the styled hair, the route flags, and the
  // corner's track begun again right after the room is built.
  void enter(FromCorner c = {}) {
    SharedState& s = state();
    s.lTime = c.seconds;
    s.barFrame = c.bar;
    s.scoreGame = c.score;
    s.isHairStylist = c.stylist;
    s.isUserStylist = !c.stylist;
    s.isFashionScreen = c.fashionDone;
    s.babyHair = "styleHair";
    startLevel(kRoom);
    game().sound().playMusic(SoundController_Lumora::MUSIC_INGAME5);
  }

  [[nodiscard]] Step6_Lumora& makeup() const { return roomAs<Step6_Lumora>(); }
  [[nodiscard]] bool carrying() const { return makeup().dragObject != nullptr; }
  [[nodiscard]] static const MakeupKind& kind(MakeupKindIndex k) { return makeupKinds().at(k); }
  [[nodiscard]] static std::string shade(MakeupKindIndex k, int n) {
    return shadeLabel(kind(k), n);
  }
  [[nodiscard]] static const char* button(int n) {
    return kShadeButtons.at(static_cast<std::size_t>(n - 1));
  }
  // The shade that the slot of shade button `n` shows now.
  [[nodiscard]] std::string slot(int n) const {
    Clip& b = clip(button(n));
    return dynamic_cast<Clip&>(*b.find(b.currentLabel())).currentLabel();
  }
  // Where a part stands, to press it when it should not answer.
  [[nodiscard]] Point where(const std::string& name) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  // The label of every shown symbol of that name under the room: a look symbol's look.
  [[nodiscard]] std::set<std::string> looks(const std::string& symbol) const {
    std::set<std::string> found;
    const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& o) {
      if (const auto* c = dynamic_cast<const Clip*>(&o); c && c->symbolName() == symbol) {
        found.insert(c->currentLabel());
      }
      if (const auto* box = dynamic_cast<const Container*>(&o)) {
        for (int i = 0; i < box->numChildren(); ++i) visit(*box->childAt(i));
      }
    };
    visit(*room());
    return found;
  }

  void untilMenu() { tickUntilLabel("selectionMenuIcon", "taskHere", 60); }
  void untilPalette() { tickUntilLabel("subMenuIcon", "subTaskLbl", 60); }
  // From the menu at rest: a kind tapped, up to its palette at rest.
  void openKind(MakeupKindIndex k) {
    player().tap(kind(k).button);
    untilPalette();
  }
  // From the palette at rest: shade `n` picked and put on, up to her new look.
  void putOn(MakeupKindIndex k, int n) {
    player().tap(button(n));
    ASSERT_TRUE(carrying()) << shade(k, n) << " was not picked";
    picture(std::string("carrying-") + kind(k).frame);
    player().tap(kind(k).place);
    ASSERT_FALSE(carrying()) << shade(k, n) << " was not put on";
    EXPECT_EQ(label("zorie"), kind(k).animation);
    tickUntilLabel("zorie", "normal", 80);
  }
  // From the palette at rest: Done, up to the menu at rest again.
  void done() {
    player().tap("doneMc");
    untilMenu();
  }
  // From the menu's first coming: every kind put on with shade `n`, and Done after each.
  void everyKind(int n) {
    for (const MakeupKindIndex k : {kFoundation, kEyeLashes, kEyeLiner, kLipstick}) {
      openKind(k);
      putOn(k, n);
      done();
    }
  }
  // The three passes of her laugh, up to the way back shown.
  void untilLaughEnds() {
    tickUntil([&] { return label("zorie") != "laugh"; }, 60, "the end of her laugh");
    EXPECT_EQ(label("backToScreen"), "normal");
  }
};

}  // namespace lumora::test
