// The make-up room, level 6, played by pointer as a child plays it: a kind opened, a shade
// picked and put on, Done, the laugh and the star panel. Shared by the room's own fixture and the
// branch's routes, which play the room on from the waiting corner.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "scenes/hair_makeup/makeup_room.h"
#include "support/room_game.h"

namespace lumora::test {

class MakeupRoomSteps : public virtual RoomGameTest {
 protected:
  static constexpr int kFlightTicks = 11;  // 0.4 s of coin, and the tick that sees it land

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
  // The star panel at the laugh's end, when the fashion branch is still to come: Next, and the
  // coin's flight to its landing.
  void collectStar() {
    tickUntilLabel("taskUp", "end", 30);
    picture("starPanel");
    player().tap("btnNextTS");
    player().tick(kFlightTicks);
  }
};

}  // namespace lumora::test
