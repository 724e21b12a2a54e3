// The stitching, level 11, on the real art, entered as the cutting leaves it, with the dressing
// behind it a stand-in. The player swipes along the arrow by pointer: a press, moves with the
// button held through the arrow's steps, a release.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "fashion_fixture.h"
#include "scenes/fashion/stitching.h"

namespace lumora::test {

class StitchingTest : public virtual FashionTest {
 protected:
  static constexpr int kRoom = 11;
  static constexpr int kFirstAction = 7;
  static constexpr int kStretchLimit = 60;  // ticks for one stretch of the feed
  static constexpr int kThumbsLimit = 30;   // ticks from the end of the seam to the jump
  static constexpr int kSeamEnd = 159;

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerStitching(library); }

  // Entered as the cutting leaves the chapter, with `colour` chosen in the dress colours.
  void enterFromTheCutting(HandOver h = {}, const std::string& colour = "BlueDress") {
    state().babyDressColor = colour;
    enter(kRoom, h);
  }
  void untilFirstAction() { player().tick(kFirstAction); }

  [[nodiscard]] Step11_Lumora& stitching() const { return roomAs<Step11_Lumora>(); }
  [[nodiscard]] int frameOf(const std::string& name) const { return clip(name).currentFrame(); }
  [[nodiscard]] Clip& startFace() const {
    return *dynamic_cast<Container&>(room()->part("startSelect")).findAs<Clip>("btn");
  }
  [[nodiscard]] bool pressable(const std::string& name) const {
    return room()->part(name).mouseEnabled();
  }
  [[nodiscard]] Point middleOf(const std::string& name) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  // A drag with the button held through the middles of `steps`, released at the last.
  void drag(std::initializer_list<const char*> steps) {
    Point at = middleOf(*steps.begin());
    player().moveTo(at);
    player().press(at);
    for (const char* step : steps) {
      at = middleOf(step);
      player().moveTo({at.x + 1, at.y});
      player().moveTo(at);
    }
    player().release(at);
  }
  void swipe() { drag({"hitA1", "hitA2", "hitA3", "hitA4"}); }

  // The cloth fed on to where it waits for the next swipe or to the seam's end.
  void untilTheClothWaits() {
    tickUntil([&] { return !clip("cardMc").isPlaying(); }, kStretchLimit, "the cloth waiting");
  }
  // From the room's coming: the seam sewn by three swipes, the cloth fed on after each.
  void sewBySwipes() {
    untilFirstAction();
    for (int stretch = 0; stretch < 3; ++stretch) {
      swipe();
      untilTheClothWaits();
    }
    picture("sewn");
  }
  void untilRetryIsUp() { tickUntilLabel("retryMc", "retryUp", kStretchLimit); }
  void untilTheJump() {
    tickUntil([&] { return standIn() != nullptr; }, kThumbsLimit, "the jump to the dressing");
  }
};

}  // namespace lumora::test
