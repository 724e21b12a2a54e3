// Own styling, level 4, played by pointer as a child plays it: taps, drops, strokes dragged
// along the guides and circles drawn over the points, stage by stage. Shared by the room's own
// fixture and the branch's routes, which play the room on from the hall.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "scenes/hair_makeup/own_styling.h"
#include "support/player.h"
#include "support/room_game.h"

namespace lumora::test {

class OwnStylingSteps : public virtual RoomGameTest {
 protected:
  [[nodiscard]] Step4_Lumora& own() const { return roomAs<Step4_Lumora>(); }
  [[nodiscard]] std::string zorie() const { return label("zorie"); }
  [[nodiscard]] bool carrying(const std::string& copy) const {
    return own().dragObject != nullptr && own().dragObject->name() == copy;
  }
  [[nodiscard]] DisplayObject& inZorie(const std::string& name) const {
    DisplayObject* found = clip("zorie").find(name);
    if (found == nullptr) throw std::logic_error("Zorie shows no " + name + " at " + zorie());
    return *found;
  }
  [[nodiscard]] static Point middle(const DisplayObject& o) {
    const Rect box = o.boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  // ---- The stages, each from the moment it can be played ----
  void untilMenu() {
    tickUntil([&] { return own().pulse.isGlow && own().isClothGlow; }, 120, "the cape offered");
    picture("menu");
  }
  void capeOn() {
    player().tap("btnCloth");
    tapWithin("hitClothPlace");
    picture("cape");
  }
  void openPony() { player().tap("hitPonyPlace"); }
  // Both sides sprayed, `leftFirst` or the right first, each spray played to its end.
  void spray(bool leftFirst = true) {
    tickUntil([&] { return own().isSprayGlow; }, 50, "the spray offered");
    player().tap("btnSprayBtl");
    tapWithin(leftFirst ? "hitLeftSide" : "hitRightSide");
    picture("spray");
    tickUntil([&] { return carrying("DsprayBottle"); }, 100, "the bottle back on the pointer");
    tapWithin(leftFirst ? "hitRightSide" : "hitLeftSide");
    tickUntilLabel("zorie", "hairStyle1", 100);
  }
  // A drag along `guide` from its first marker to its last, released there.
  void stroke(const std::string& guide) {
    auto& arrow = dynamic_cast<Container&>(inZorie(guide));
    const Rect start = arrow.find("hitA1")->boundsIn(nullptr);
    EXPECT_GE(std::min(start.width, start.height), Player::kFinger)
        << guide << "'s first marker at " << zorie() << " is smaller than a finger";
    const Point from = middle(*arrow.find("hitA1"));
    player().press(from);
    for (const char* marker : {"hitA1", "hitA2", "hitA3"}) {
      player().moveTo(middle(*arrow.find(marker)));
    }
    player().release(middle(*arrow.find("hitA3")));
  }
  // A drag over the four circle points in their numbering, each where a finger reaches it.
  void circle() {
    std::array<Point, 4> at;
    for (int i = 0; i < 4; ++i) {
      const std::string point = "hitC" + std::to_string(i + 1);
      const auto reached = player().reachablePoint(inZorie(point));
      if (!reached) throw std::logic_error(point + " is covered at " + zorie());
      at[static_cast<std::size_t>(i)] = *reached;
    }
    player().press(at[0]);
    for (const Point& p : at) player().moveTo(p);
    player().release(at[3]);
  }
  void turn() { player().tap("hitZoriePlace"); }
  void ribbon() {
    player().tap("btnRibbion");
    tapWithin("hitHairBand");
  }
  // Every hair stage from "hairStyle1" to the laugh, arr1 first where there are two; the turns
  // and the ribbon on the way. `eachStage` runs after every step; the styling stops at `until`.
  void styleHair(
      const std::function<void()>& eachStage = [] {}, const std::string& until = "") {
    for (int guard = 0; guard < 40 && zorie().starts_with("hairStyle"); ++guard) {
      const std::string at = zorie();
      if (at == until) return;
      picture(at);
      if (at == "hairStyle6") {
        turn();
        ribbon();
      } else if (at == "hairStyle10") {
        turn();
      } else if (at == "hairStyle15" || at == "hairStyle20") {
        circle();
      } else {
        stroke(clip("zorie").find("arr1") != nullptr ? "arr1" : "arr2");
      }
      eachStage();
    }
  }
  void starPanel() {
    tickUntilLabel("taskUp", "end", 200);
    picture("panel");
    player().tap("btnNextTS");
    tickUntil([&] { return !own().isTaskUp; }, 30, "the coin's landing");
  }
  void capeOff() { player().tap("hitUpClothPlace"); }
  void fromTray(const std::string& wish) {
    tickUntil([&] { return own().nextActionH == wish; }, 300, "the wish " + wish);
    picture(wish);
    player().tap("hitFood");
    tapWithin("hitZorieJuice");
  }
  void untilExit() {
    tickUntil([&] { return own().nextActionH == "wantMakeupRoom"; }, 300, "the exit");
    picture("exit");
  }

  // Plays the room from its start up to `stage`'s beginning ("spray", "hair", "panel", "capeOff",
  // "mirror", "exit").
  void playUntil(const std::string& stage, bool leftFirst = true) {
    untilMenu();
    capeOn();
    openPony();
    if (stage == "spray") return;
    spray(leftFirst);
    if (stage == "hair") return;
    styleHair();
    if (stage == "panel") return;
    starPanel();
    if (stage == "capeOff") return;
    capeOff();
    if (stage == "mirror") return;
    fromTray("pickMirror");
    fromTray("pickCake");
    untilExit();
  }
};

}  // namespace lumora::test
