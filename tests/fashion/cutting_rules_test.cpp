// The cutting's rules by pointer: the hint hand at the scissors left on the table, the pause
// button before and after the pick-up, a press on the whole chain at once, and the clock at the
// eighth cut.
#include "cutting_fixture.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kSecond = 25;  // ticks
constexpr int kHintTick = 31;
constexpr int kPausedTicks = 40;
constexpr Point kHintAt{218, 300};

// The hint shows on the 31st counted tick while the scissors lie on the table; ticks spent
// paused do not count, and a pick-up before it means no hint at all.
struct HintCase {
  const char* name;
  int pausedAfter;  // counted ticks before the pause (0: no pause)
  int pickUpAt;     // the tick of the pick-up (0: the scissors stay)
  bool shows;
};

class CuttingHint : public CuttingTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CuttingHint, TheHandTapsTheScissorsOnlyWhileTheyLieThereOnTheThirtyFirstTick) {
  const HintCase& c = GetParam();
  enterFromTheIroning();
  int counted = 0;
  auto countTo = [&](int tick) {
    player().tick(tick - counted);
    counted = tick;
  };
  if (c.pausedAfter > 0) {
    countTo(c.pausedAfter);
    player().tap("btnPause");
    ASSERT_TRUE(state().Paused);
    EXPECT_TRUE(state().pauseFlag);
    player().tick(kPausedTicks);
    player().tap("btnPlay");
    ASSERT_FALSE(state().Paused);
  }
  if (c.pickUpAt > 0) {
    countTo(c.pickUpAt);
    pickUpScissors();
  }
  countTo(kHintTick - 1);
  EXPECT_EQ(label("tapHand1"), "blank");
  countTo(kHintTick);
  if (!c.shows) {
    EXPECT_EQ(label("tapHand1"), "blank");
    EXPECT_NEAR(room()->part("tapHand1").x(), -300, 1e-9);
    return;
  }
  EXPECT_EQ(clip("tapHand1").currentFrame(), 2);
  EXPECT_NEAR(room()->part("tapHand1").x(), kHintAt.x, 1e-9);
  EXPECT_NEAR(room()->part("tapHand1").y(), kHintAt.y, 1e-9);
  picture("hint");
  player().tick(kSecond);
  EXPECT_EQ(clip("tapHand1").currentFrame(), 2) << "the hand stays until the pick-up";
  pickUpScissors();
  EXPECT_EQ(label("tapHand1"), "blank");
  EXPECT_NEAR(room()->part("tapHand1").x(), -300, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cutting, CuttingHint,
                         ::testing::Values(HintCase{"leftOnTheTable", 0, 0, true},
                                           HintCase{"pausedBeforeTheFirstAction", 3, 0, true},
                                           HintCase{"pausedWhileTheyLie", 20, 0, true},
                                           HintCase{"pickedUpJustBefore", 0, 30, false}),
                         [](const ::testing::TestParamInfo<HintCase>& c) {
                           return std::string(c.param.name);
                         });

TEST_F(CuttingTest, ThePauseButtonPausesUntilThePickUpAndThenTakesNoPress) {
  enterFromTheIroning();
  untilScissorsOffered();
  player().tap("btnPause");
  ASSERT_TRUE(state().Paused);
  EXPECT_EQ(root().GameState, "pause");
  player().tap("btnPlay");
  player().tick(1);
  EXPECT_EQ(clip("btnPause").currentFrame(), 1);

  pickUpScissors();
  const Point button{room()->part("btnPause").x(), room()->part("btnPause").y()};
  player().tapAt(button);
  EXPECT_FALSE(state().Paused);
  EXPECT_TRUE(carrying());
  tapWithin("pointOne");
  untilCutPlayed(1);
  player().tapAt(button);
  EXPECT_FALSE(state().Paused) << "the button stays off for the rest of the room";
}

// Where a cut's start point, its steps and its end point meet, one press completes the whole
// chain; the release still makes the cut. The art keeps them apart, so the test moves the
// cut's steps and end point onto its start point.
class CuttingWholeChain : public CuttingTest, public ::testing::WithParamInterface<int> {};

TEST_P(CuttingWholeChain, APressOnTheWholeChainStillMakesTheCutOnRelease) {
  const int cut = GetParam();
  enterFromTheIroning();
  untilScissorsOffered();
  pickUpScissors();
  cutUpTo(cut);
  const Point at = middleOf(kCutStarts[cut]);
  auto& steps = dynamic_cast<Container&>(room()->part("arrHit" + std::to_string(cut + 1)));
  int links = 2;
  for (int i = 1; auto* area = steps.find("hitA" + std::to_string(i)); ++i, ++links) {
    const Point local = steps.globalToLocal(at);
    area->setPosition(local.x, local.y);
  }
  const Point inRoom = room()->globalToLocal(at);
  room()->part(endOf(cut)).setPosition(inRoom.x, inRoom.y);

  player().press(at);
  const std::array<bool Step10_Lumora::*, 6> chain{&Step10_Lumora::h1, &Step10_Lumora::h2,
                                                   &Step10_Lumora::h3, &Step10_Lumora::h4,
                                                   &Step10_Lumora::h5, &Step10_Lumora::h6};
  for (int link = 0; link < links; ++link) EXPECT_TRUE(cutting().*chain[link]) << link;
  EXPECT_TRUE(cutting().isLine);
  const int score = cutting().gameScore;
  player().release(at);
  EXPECT_EQ(cutting().gameScore, score + 100);
  EXPECT_FALSE(cutting().isLine);
  for (auto link : chain) EXPECT_FALSE(cutting().*link);
  untilCutPlayed(cut + 1);
  EXPECT_TRUE(carrying());
  EXPECT_EQ(litPoints(), std::vector<std::string>{endOf(cut)});
}

INSTANTIATE_TEST_SUITE_P(Cutting, CuttingWholeChain, ::testing::Values(0, 1, 3));

// The back key while the outline fades drops the room: the fade's end starts no thumbs-up and
// no jump in the room that is gone.
TEST_F(CuttingTest, TheBackKeyDuringTheFadeLeavesForTheMenuWithNoJumpBehind) {
  enterFromTheIroning();
  untilScissorsOffered();
  pickUpScissors();
  cutUpTo(Step10_Lumora::kCuts);
  ASSERT_TRUE(cutting().isTimeStop10);
  player().tick(5);
  player().back();
  ASSERT_EQ(root().GameState, "menu");
  player().tick(3 * kSecond);
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(state().currentLevel, 1) << "as the menu sets it";
  EXPECT_EQ(standIn(), nullptr);
  EXPECT_EQ(starts(S::SOUND_GOODWORK), 0);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 0);
}

// The clock runs through the eighth cut's stretch and stops when it ends: a time-out inside the
// stretch still loses, one due after it never comes.
struct LastCutCase {
  const char* name;
  int ticksIntoLastSecond;  // before the eighth cut is made
  bool loses;
};

class CuttingLastSecond : public CuttingTest, public ::testing::WithParamInterface<LastCutCase> {};

TEST_P(CuttingLastSecond, TheClockStopsOnlyWhenTheEighthCutHasPlayed) {
  const LastCutCase& c = GetParam();
  const HandOver in{10, 30, 700};
  enterFromTheIroning(in);
  untilScissorsOffered();
  pickUpScissors();
  cutUpTo(Step10_Lumora::kCuts - 1);
  tickUntil([&] { return text("txtTime") == "00:01"; }, in.seconds * kSecond, "the last second");
  player().tick(c.ticksIntoLastSecond);
  tapWithin("pointEight");
  const int score = in.score + Step10_Lumora::kCuts * 100;
  ASSERT_EQ(cutting().gameScore, score);
  if (c.loses) {
    int cutsPlayed = cutting().cuttingCount;
    tickUntil(
        [&] {
          if (room() != nullptr) cutsPlayed = cutting().cuttingCount;
          return root().GameState == "lose";
        },
        kSecond, "the time-out");
    EXPECT_EQ(cutsPlayed, Step10_Lumora::kCuts - 1) << "the clock ran out inside the stretch";
    EXPECT_EQ(state().scoreGame, score);
    EXPECT_EQ(state().lTime, in.seconds) << "a time-out hands on the score alone";
    EXPECT_EQ(state().barFrame, in.bar);
    return;
  }
  untilCutPlayed(Step10_Lumora::kCuts);
  tickUntil([&] { return standIn() != nullptr; }, 3 * kSecond, "the jump to the stitching");
  EXPECT_NE(root().GameState, "lose");
  EXPECT_EQ(state().lTime, 1);
  EXPECT_EQ(state().scoreGame, score);
}

INSTANTIATE_TEST_SUITE_P(Cutting, CuttingLastSecond,
                         ::testing::Values(LastCutCase{"inTheStretch", 20, true},
                                           LastCutCase{"afterTheStretch", 0, false}),
                         [](const ::testing::TestParamInfo<LastCutCase>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
}  // namespace lumora::test
