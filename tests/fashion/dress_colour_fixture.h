// The dress colours, level 8, on the real art, entered as the designer's first visit leaves it,
// with the ironing behind it a stand-in.
#pragma once

#include <set>
#include <string>

#include "fashion_fixture.h"
#include "scenes/fashion/dress_colour.h"

namespace lumora::test {

inline constexpr const char* kSwatches[] = {"mcBlueDress", "mcGreenDress", "mcPupleDress",
                                            "mcOrangeDress", "mcPinkDress"};

class DressColourTest : public virtual FashionTest {
 protected:
  static constexpr int kRoom = 8;
  static constexpr Point kOnTheWall{560, 150};  // the wall above the mat: no swatch there

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerDressColour(library); }

  // Entered as the rack's tap leaves the atelier: Zorie's dress still uncoloured. The room's
  // first tick lays its press catcher aside, so that the pointer meets the swatches.
  void enterFromTheAtelier(HandOver h = {}) {
    state().babyDressColor = "normal";
    enter(kRoom, h);
    player().tick(1);
  }

  [[nodiscard]] Step8_Lumora& colours() const { return roomAs<Step8_Lumora>(); }
  [[nodiscard]] Point middleOf(const std::string& name) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  [[nodiscard]] int frameOf(const std::string& name) const { return clip(name).currentFrame(); }
  // A finger put down on the swatch and lifted, with no move before it.
  void touch(const std::string& name) {
    player().beginAction();
    const Point at = middleOf(name);
    player().press(at);
    player().release(at);
  }
  // From the room's coming: its first tick, then the swatch touched.
  void chooseColour(const std::string& swatch) {
    player().tick(1);
    touch(swatch);
  }
};

}  // namespace lumora::test
