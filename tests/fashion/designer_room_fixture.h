// The designer's atelier, level 7, on the real art, with the hall before and after it real and
// the dress colours behind it a stand-in. Each wish is met by pointer, as a child meets it, so
// that a test can play a visit up to the moment it is about.
#pragma once

#include <set>
#include <string>

#include "fashion_fixture.h"
#include "scenes/fashion/designer_room.h"

namespace lumora::test {

class DesignerRoomTest : public virtual FashionTest {
 protected:
  static constexpr int kRoom = 7;
  static constexpr Point kPauseButton{760, 32};
  static constexpr Point kByTheRack{740, 560};  // below the rack, in no place of the room

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerDesignerRoom(library); }

  [[nodiscard]] Step7_Lumora& atelier() const { return roomAs<Step7_Lumora>(); }
  [[nodiscard]] bool carrying() const { return atelier().dragObject != nullptr; }
  [[nodiscard]] Point middleOf(const std::string& name) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  [[nodiscard]] bool designerWishRests(const std::string& wish) const {
    return room() != nullptr && atelier().nextActionD == wish && label("bubbleD") == "canAct";
  }

  // The first visit's right actions, each from its bubble at rest.
  void turnToWardrobe() {
    tickUntilWish("wantBack", 100);
    picture("wantBack");
    player().tap("zorie");
    picture("zorieCarried");
    tapWithin("hitZorie1Place");
  }
  void faceFront() {
    tickUntilWish("wantFront", 200);
    picture("wantFront");
    player().tap("zorie1");
    tapWithin("hitZoriePlace");
  }
  void bringDesigner(const std::string& wish) {
    tickUntil([&] { return designerWishRests(wish); }, 100, "the designer's wish " + wish);
    picture(wish);
    player().tap("designer");
    picture("designerCarried");
    tapWithin("hitDesPlace");
  }
  void untilRackWish() { tickUntilWish("wantClothScreen", 200); }
  // The first visit up to the rack's wish: Zorie turned and back, the designer brought to her.
  void measureAndChoose() {
    turnToWardrobe();
    faceFront();
    bringDesigner("wantZorie");
    untilRackWish();
    picture("atelier");
  }
  // Up to the back view's wish to face front again.
  void untilWantFront() {
    turnToWardrobe();
    tickUntilWish("wantFront", 200);
  }

  // The second visit up to the zoomed phone waiting for its shutter.
  void untilShutter() {
    bringDesigner("wantZorie1");
    tickUntil([&] { return atelier().nextActionH == "photoClkd"; }, 100, "the zoomed phone");
  }
};

}  // namespace lumora::test
