// The cutting, level 10, on the real art, entered as the ironing leaves it, with the stitching
// behind it a stand-in. The cuts are pressed where the room tests them: inside the boxes of the
// points, which the press catcher covers while the scissors are carried.
#pragma once

#include <array>
#include <set>
#include <string>

#include "fashion_fixture.h"
#include "scenes/fashion/cutting.h"

namespace lumora::test {

// Each cut's start point, in cutting order; cut k ends on the start of cut k + 1, the last on
// the first's.
inline constexpr std::array<const char*, Step10_Lumora::kCuts> kCutStarts{
    "pointOne",  "pointTwo", "pointThree", "pointFour",
    "pointFive", "pointSix", "pointSeven", "pointEight"};

class CuttingTest : public virtual FashionTest {
 protected:
  static constexpr int kRoom = 10;
  static constexpr int kFirstAction = 7;
  static constexpr int kCutLimit = 20;  // ticks of the longest cut's stretch, and some

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerCutting(library); }

  // Entered as the ironing leaves the chapter, with `colour` chosen in the colour room.
  void enterFromTheIroning(HandOver h = {}, const std::string& colour = "PinkDress") {
    state().babyDressColor = colour;
    enter(kRoom, h);
  }

  [[nodiscard]] Step10_Lumora& cutting() const { return roomAs<Step10_Lumora>(); }
  [[nodiscard]] bool carrying() const { return cutting().dragObject != nullptr; }
  [[nodiscard]] static const char* endOf(int cut) {
    return kCutStarts[(cut + 1) % Step10_Lumora::kCuts];
  }
  [[nodiscard]] bool lit(const std::string& name) const {
    return !room()->part(name).filters().empty();
  }
  // The points that glow, in cutting order.
  [[nodiscard]] std::vector<std::string> litPoints() const {
    std::vector<std::string> on;
    for (const char* p : kCutStarts) {
      if (lit(p)) on.emplace_back(p);
    }
    return on;
  }
  [[nodiscard]] std::vector<std::string> hiddenPoints() const {
    std::vector<std::string> off;
    for (const char* p : kCutStarts) {
      if (!room()->part(p).visible()) off.emplace_back(p);
    }
    return off;
  }
  [[nodiscard]] Point middleOf(const std::string& name) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  void untilScissorsOffered() {
    player().tick(kFirstAction);
    ASSERT_EQ(cutting().nextActionH, "scissorClick");
  }
  void pickUpScissors() {
    player().tap("scissor");
    ASSERT_TRUE(carrying());
  }
  // The cut's stretch played to its end: the scissors back on the finger, or the ending begun.
  void untilCutPlayed(int cutsDone) {
    tickUntil([&] { return cutting().cuttingCount == cutsDone; }, kCutLimit,
              "cut " + std::to_string(cutsDone) + " played");
  }
  // From the scissors on the finger, the cuts up to (not including) `cut`, each a tap on its
  // lit point played to its end.
  void cutUpTo(int cut) {
    for (int done = cutting().cuttingCount; done < cut; ++done) {
      tapWithin(kCutStarts[done]);
      untilCutPlayed(done + 1);
    }
  }
  // From the room's coming: the scissors taken and every cut made.
  void cutTheDress() {
    untilScissorsOffered();
    pickUpScissors();
    cutUpTo(Step10_Lumora::kCuts);
    picture("cut");
  }
};

}  // namespace lumora::test
