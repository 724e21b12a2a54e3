// The fashion branch played by pointer from the hall back to the hall, through the real rooms:
// the hall's first visit and its fashion door, the designer's atelier, the dress colours, the
// ironing, the cutting, the stitching, the dressing and the atelier's second visit. Nothing is
// set between the rooms: each takes what the one before it handed on. After every room the
// points and bar frames that it added, the clock that the next one goes on with and the track
// that plays in it; at the end the look that results, worn in the hall.
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "cutting_fixture.h"
#include "designer_room_fixture.h"
#include "dress_colour_fixture.h"
#include "dressing_fixture.h"
#include "ironing_fixture.h"
#include "scenes/template/chapter_score.h"
#include "stitching_fixture.h"

namespace lumora::test {
namespace {

constexpr int kPoints = 100;        // every right action, in every room of the branch
constexpr int kHandOverLimit = 80;  // ticks from a room's last right action to the next room

// What one room adds, and the track that plays in it with the times it has begun by then.
struct Leg {
  int level;
  int rightActions;
  int barFrames;
  int track;
  int trackStarts;
};

class FashionBranchTest : public DesignerRoomTest,
                          public DressColourTest,
                          public IroningTest,
                          public CuttingTest,
                          public StitchingTest,
                          public DressingTest {
 protected:
  [[nodiscard]] std::set<int> roomsPlayed() const override { return {7, 8, 9, 10, 11, 12}; }
  void registerBranch(Library& library) override {
    registerDesignerRoom(library);
    registerDressColour(library);
    registerIroning(library);
    registerCutting(library);
    registerStitching(library);
    registerDressing(library);
  }

  // The room just built shows the clock, the bar and the score that the room before handed on.
  HandOver entered(const Leg& leg) {
    const SharedState& s = state();
    EXPECT_EQ(s.currentLevel, leg.level);
    EXPECT_NE(room(), nullptr) << "level " << leg.level << " was not built";
    const HandOver in{s.lTime, s.barFrame, s.scoreGame};
    if (room() == nullptr) return in;
    EXPECT_EQ(room()->levelTime, in.seconds) << "level " << leg.level;
    EXPECT_EQ(text("txtTime"), clockText(in.seconds)) << "level " << leg.level;
    EXPECT_EQ(barFrame(), in.bar) << "level " << leg.level;
    EXPECT_EQ(text("scoreText"), std::to_string(in.score)) << "level " << leg.level;
    EXPECT_EQ(trackStarts(leg.track), leg.trackStarts) << "level " << leg.level;
    return in;
  }

  // The room of `leg` left for level `next` by `act` (its last right action or its way out) and
  // the ticks after it: what it added, and its clock handed on as it stood at its last tick.
  void left(const Leg& leg, const HandOver& in, int next, const std::function<void()>& act) {
    ASSERT_NE(room(), nullptr);
    const SceneTemplate* leaving = room();
    int seconds = leaving->levelTime;
    act();
    for (int i = 0; i < kHandOverLimit && room() == leaving; ++i) {
      seconds = leaving->levelTime;
      player().tick();
    }
    ASSERT_NE(room(), leaving) << "level " << leg.level << " was never left";
    EXPECT_LE(seconds, in.seconds) << "the clock counts down in level " << leg.level;
    const SharedState& s = state();
    EXPECT_EQ(s.currentLevel, next) << "after level " << leg.level;
    EXPECT_EQ(s.lTime, seconds) << "the clock handed on by level " << leg.level;
    EXPECT_EQ(s.scoreGame - in.score, leg.rightActions * kPoints) << "level " << leg.level;
    EXPECT_EQ(s.barFrame - in.bar, leg.barFrames) << "level " << leg.level;
    std::cout << "level " << leg.level << ": +" << s.scoreGame - in.score << " points, +"
              << s.barFrame - in.bar << " bar frames, " << seconds << " s handed on\n";
  }
};

// Each right action is worth 100 points and 2 bar frames. The atelier plays its own track; the
// work rooms share the branch's track, begun again at every thumbs-up's jump; the dressing hands
// over without it, and the hall's track begins again when the chapter comes back to it.
TEST_F(FashionBranchTest, TheBranchPlaysFromTheHallThroughItsRoomsBackToTheHall) {
  const Leg firstVisit{7, 4, 8, S::MUSIC_INGAME7, 1};
  const Leg colours{8, 1, 2, S::MUSIC_INGAME8, 1};
  const Leg ironing{9, 1, 2, S::MUSIC_INGAME8, 2};
  const Leg cutting{10, 8, 16, S::MUSIC_INGAME8, 3};
  const Leg stitching{11, 4, 8, S::MUSIC_INGAME8, 4};
  const Leg dressing{12, 6, 12, S::MUSIC_INGAME8, 5};
  const Leg selfie{7, 2, 4, S::MUSIC_INGAME7, 2};
  constexpr const char* kColour = "mcPinkDress";

  throughTheFashionDoor();
  tickUntil([&] { return dynamic_cast<Step7_Lumora*>(room()) != nullptr; }, 50, "the atelier");
  HandOver in = entered(firstVisit);
  measureAndChoose();
  left(firstVisit, in, colours.level, [&] { player().tap("hitClothRack"); });

  in = entered(colours);
  left(colours, in, ironing.level, [&] { chooseColour(kColour); });
  EXPECT_EQ(state().babyDressColor, "PinkDress");

  in = entered(ironing);
  ironAway();
  left(ironing, in, cutting.level, [] {});

  in = entered(cutting);
  cutTheDress();
  left(cutting, in, stitching.level, [] {});

  in = entered(stitching);
  sewBySwipes();
  left(stitching, in, dressing.level, [] {});

  in = entered(dressing);
  dressHer();
  left(dressing, in, selfie.level, [&] { leaveForTheAtelier(); });

  in = entered(selfie);
  EXPECT_TRUE(atelier().secondVisit());
  untilShutter();
  left(selfie, in, kHubLevel, [&] { player().tap("camBtn"); });

  // Back in the hall: the chapter's track again, Zorie in everything the branch put on her.
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(hub()->visit(), Step2_Lumora::Visit::BackFromFashion);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME2), 2);
  const SharedState& s = state();
  EXPECT_TRUE(s.isFashionScreen);
  EXPECT_EQ(s.babyDressColor, "PinkDress");
  EXPECT_EQ(s.babyTopDress, "finalDress");
  EXPECT_EQ(s.babyFinalDressColor, "finalDress");
  EXPECT_EQ(s.babyLeg, "finalPantD");
  EXPECT_EQ(s.babyShoes, "finalShoes");
  EXPECT_EQ(s.babyHand, "finalHandD");
  picture("backInTheHall");
  std::cout << "back in the hall with " << s.lTime << " seconds left\n";
}

}  // namespace
}  // namespace lumora::test
