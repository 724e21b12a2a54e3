// The dressing, level 12, on the real art, entered as the stitching leaves it, with the
// designer's second visit behind it a stand-in. Garments are lifted by pointer where they lie and
// put on by a press within the place where they belong on Zorie.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "fashion_fixture.h"
#include "scenes/fashion/dressing.h"
#include "scenes/fashion/dressing_garments.h"

namespace lumora::test {

class DressingTest : public virtual FashionTest {
 protected:
  static constexpr int kRoom = 12;
  static constexpr int kFirstAction = 7;
  static constexpr int kFlightTicks = 11;       // 0.4 s of flight and the tick that lands it
  static constexpr int kReactionLimit = 60;     // the longest reaction, the clapping, is 31 ticks
  static constexpr int kReactionToPanel = 80;   // from the last reaction to the star panel
  static constexpr Point kOnTheFloor{60, 470};  // before the rail: no garment, no place on her

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerDressing(library); }

  // Entered as the stitching leaves the chapter: the dress in `colour`, nothing else on yet.
  void enterFromTheStitching(HandOver h = {}, const std::string& colour = "PinkDress") {
    SharedState& s = state();
    s.babyDressColor = colour;
    for (std::string* look :
         {&s.babyTopDress, &s.babyLeg, &s.babyShoes, &s.babyHand, &s.babyFinalDressColor}) {
      *look = "normal";
    }
    enter(kRoom, h);
  }
  // Entered and played up to the first action, when the base garments are offered.
  void enterAndStart(HandOver h = {}) {
    enterFromTheStitching(h);
    player().tick(kFirstAction);
  }

  [[nodiscard]] Step12_Lumora& dressing() const { return roomAs<Step12_Lumora>(); }
  [[nodiscard]] bool carrying() const { return dressing().dragObject != nullptr; }
  [[nodiscard]] static std::string placeOf(const std::string& garment) {
    return std::string(dressing::garmentOf(garment)->place);
  }
  [[nodiscard]] bool lifts(const std::string& garment) const {
    return player_().reachablePoint(room()->part(garment)).has_value();
  }

  // A press within `place` and in no other place's box: the legs' box reaches over the feet.
  void tapOnlyWithin(const std::string& place) {
    player().tapAt(pointOnlyIn(place, {"hitBodyPart", "hitPantPart", "hitShoesPart"}));
  }

  // The garment lifted where it lies and pressed down within `place` (its own by default).
  void offer(const std::string& garment, const std::string& place = "") {
    player().tap(garment);
    ASSERT_TRUE(carrying()) << garment << " was not lifted";
    tapWithin(place.empty() ? placeOf(garment) : place);
  }
  // Put on, and its reaction played to its end.
  void putOn(const std::string& garment) {
    offer(garment);
    ASSERT_FALSE(carrying()) << garment << " did not go on";
    untilZorieRests();
  }
  void untilZorieRests() {
    tickUntil([&] { return label("zorie") == "normal" || label("zorie") == "laugh"; },
              kReactionLimit, "the reaction's end");
  }
  // Dropped on the floor; its flight played to its landing.
  void miss(const std::string& garment) {
    player().tap(garment);
    ASSERT_TRUE(carrying()) << garment << " was not lifted";
    player().tapAt(kOnTheFloor);
    player().tick(kFlightTicks);
  }
  void putOnAll(const std::vector<std::string>& garments) {
    for (const std::string& g : garments) putOn(g);
  }
  // From the room's coming: all six garments put on, up to the star panel while the make-up
  // branch is still to come, or else to the jump to the atelier.
  void dressHer();
  // Off to the atelier: the star panel's Next, when there is a panel.
  void leaveForTheAtelier() {
    if (!state().isMakeUpScreen) player().tap("btnNextTS");
  }

  // The figure of a right reaction and one of its parts.
  [[nodiscard]] Clip& figure() const { return dynamic_cast<Clip&>(*clip("zorie").find("baby")); }
  [[nodiscard]] std::string figureLabel(const char* part) const {
    return dynamic_cast<Clip&>(*figure().find(part)).currentLabel();
  }
  // A look symbol on Zorie standing.
  [[nodiscard]] std::string wears(const char* part) const {
    return dynamic_cast<Clip&>(*clip("zorie").find(part)).currentLabel();
  }

 private:
  [[nodiscard]] const Player& player_() const { return game_->player; }
};

inline const std::vector<std::string> kBase{"topMc", "pantMc", "shoesMc"};
inline const std::vector<std::string> kAllSix{"topMc",    "pantMc",    "shoesMc",
                                              "jacketMc", "mufflerMc", "necklessMc"};

inline void DressingTest::dressHer() {
  player().tick(kFirstAction);
  putOnAll(kAllSix);
  if (state().isMakeUpScreen) return;
  tickUntilLabel("taskUp", "end", kReactionToPanel);
  picture("dressed");
}

}  // namespace lumora::test
