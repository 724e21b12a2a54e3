// The turns of the salon that a child can take off the story's path, played by pointer: presses
// on the wrong tool or in the wrong place, the brushing stroke by stroke, the pulse's flashes,
// the cart, the star panel and the clock running out.
#include <cstdint>
#include <utility>
#include <vector>

#include "salon_stylist_fixture.h"

namespace lumora::test {
namespace {

// Drives the stylist's salon into presses and waits that the story does not ask for, and checks
// that score, wish, labels and sounds stay right. The fixture's step helpers press their way to
// the moment wanted, so the room gets there by its own rules; the time-out test alone then writes
// to the clock. From there a test notes a value such as the score, makes the odd move and
// compares. Ticks are counted by hand, because glows, animations and the next wish run on them.
constexpr Point kOnTheFloor{700, 440};  // on the salon's floor, far from every place

TEST_F(StylistSalonTest, OnlyTheGlowingToolCanBeTakenAndAMissLeavesItOnThePointer) {
  enter();
  untilWish("wantBodyCloth");
  const int score = salon().gameScore;
  for (const char* other : {"btnSprayBtl", "btnComb", "btnScissor", "btnBrush", "btnShampoo"}) {
    player().tap(other);
    EXPECT_EQ(carried(), "") << other << " is not on offer";
  }
  player().tap("btnCloth");  // before its first flash
  ASSERT_EQ(carried(), "Dcloth");
  EXPECT_EQ(label("btnCloth"), "blank");
  EXPECT_EQ(label("hand1"), "clothDropLbl");
  player().tapAt(kOnTheFloor);
  // This is the right place for the spray, the comb, the scissors and the conditioner, so the
  // refusal shows that a place counts by the current wish and not merely by taking drops.
  tapWithin("hitHairstylist");  // the stylist's place, under the cape's wish
  player().tick();
  EXPECT_EQ(carried(), "Dcloth") << "a missed drop leaves the cape on the pointer";
  EXPECT_EQ(salon().gameScore, score);
  EXPECT_EQ(starts(S::SOUND_DROP), 0);
  player().tapAt({760, 32});  // the pause button, under the press catcher while carrying
  EXPECT_FALSE(state().Paused) << "no pause while a tool is carried";
  tapWithin("hitClothPlace");
  EXPECT_EQ(salon().gameScore, score + kPoints);
  player().tick();

  // Used and taken tools stay dead: the cape's badge is empty, the spray's is done.
  pony();
  spray();
  // Waiting for the comb's wish puts a tool on offer again. A refusal below then comes from the
  // tool being used up, which taking the comb at the end confirms.
  untilWish("wantComb");
  for (const char* used : {"btnCloth", "btnSprayBtl"}) {
    player().tapAt({clip(used).boundsIn(nullptr).x + 42, clip(used).boundsIn(nullptr).y + 42});
    EXPECT_EQ(carried(), "") << used;
  }
  player().tap("btnComb");
  EXPECT_EQ(carried(), "DComb");
}

// Ticks count from the moment the wish appears, so nothing may tick between that wait and the
// loop. A flash stays bright for two ticks and returns after 24: 4 and 5, then 28 and 29, then 52,
// where the loop ends before the second bright tick.
TEST_F(StylistSalonTest, TheMenusFirstFlashComesOnTheFourthTickThenEvery24WithTheSound) {
  enter();
  untilWish("wantBodyCloth");
  std::vector<int> flashes;
  std::vector<int> sounds;
  for (int tick = 1; tick <= 52; ++tick) {
    const int before = starts(S::SOUND_HIGHLIGHETDLOOP);
    player().tick();
    const auto& glow = salon().part("btnCloth").filters();
    if (!glow.empty() && glow.front().strength > 1.5) flashes.push_back(tick);
    if (starts(S::SOUND_HIGHLIGHETDLOOP) > before) sounds.push_back(tick);
  }
  EXPECT_EQ(flashes, (std::vector<int>{4, 5, 28, 29, 52}));
  EXPECT_EQ(sounds, (std::vector<int>{4, 28, 52}));
  EXPECT_EQ(salon().part("btnSprayBtl").filters().size(), 0U) << "only the offered tool glows";
  player().tap("btnCloth");
  EXPECT_TRUE(salon().part("btnCloth").filters().empty());
  EXPECT_FALSE(sounding(S::SOUND_HIGHLIGHETDLOOP));
}

TEST_F(StylistSalonTest, BrushingStepsOnlyUnfinishedTanglesAndTheConditionerGlowsEightTicksLater) {
  enter();
  untilStep(6);
  untilWish("wantBrush");
  player().tap("btnBrush");
  EXPECT_EQ(label("hand1"), "blank") << "no hint hand while brushing";
  EXPECT_EQ(label("hStylist"), "lookAtZorie");
  EXPECT_EQ(label("zorie"), "hairStatic") << "Zorie keeps her pose";
  auto& bubble = clip("bubbleH");
  EXPECT_EQ(bubble.currentFrame(), 10);
  EXPECT_EQ(std::pair(bubble.x(), bubble.y()), std::pair(521.9, 98.0));
  EXPECT_EQ(dynamic_cast<Clip&>(*bubble.find("hint")).currentLabel(), "brusMoving");
  EXPECT_TRUE(salon().part("taskBar").visible());
  const int score = salon().gameScore;

  for (int i = 0; i < 4; ++i) player().moveTo({kOnTheFloor.x, kOnTheFloor.y + (i % 2) * 8});
  EXPECT_EQ(clip("taskBar").currentFrame(), 1) << "moves away from the tangles brush nothing";
  int strokes = 0;
  // The cap of 20 lets a tangle that never smooths fail the count below instead of hanging the
  // test.
  while (clip(patchOf(1)).currentLabel() != "endLbl" && strokes < 20) {
    rub(areaOf(1), 1);
    ++strokes;
  }
  EXPECT_EQ(strokes, 5) << "a tangle takes five strokes";
  // Five strokes have brought the bar from frame 1 to 11. Three more on the same tangle must leave
  // it there, or rubbing one place could fill the bar.
  rub(areaOf(1), 3);
  EXPECT_EQ(clip("taskBar").currentFrame(), 11) << "a smooth tangle brushes no further";
  rub(areaOf(2), 5);
  rub(areaOf(3), 5);
  // Nineteen strokes now count, 5 + 5 + 5 + 4, so wish and score must still stand; the twentieth
  // finishes the last tangle.
  rub(areaOf(4), 4);
  EXPECT_EQ(salon().nextActionH, "moveBrushOn");
  EXPECT_EQ(salon().gameScore, score);
  rub(areaOf(4), 1);
  EXPECT_EQ(salon().gameScore, score + kPoints) << "the last stroke is the right action";
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(label("taskBar"), "fireDone");
  EXPECT_EQ(bubble.currentFrame(), 1);
  EXPECT_EQ(label("btnBrush"), "done");

  player().tick(7);
  EXPECT_EQ(salon().nextActionH, "");
  EXPECT_TRUE(salon().part("taskBar").visible());
  player().tick();
  EXPECT_EQ(salon().nextActionH, "wantConditioner");
  EXPECT_TRUE(salon().isCondiGlow);
  EXPECT_FALSE(salon().part("taskBar").visible());
}

// The mirror step is kept apart from the steps before it, because the cart has to be caught while
// it is still rolling; mirror() waits for its wish and would pass over that stretch.
TEST_F(StylistSalonTest, TheCartCountsOnlyOnceItRestsAndBringsTheJuiceAfterTheMirrorsLaugh) {
  enter();
  untilStep(9);
  praise();
  capeOff();
  tickUntil([&] { return clip("foodMc").currentFrame() == 2; }, 100, "the cart rolling in");
  player().tapAt({655, 318});  // where the mirror will stand
  EXPECT_EQ(carried(), "");
  EXPECT_EQ(label("tapHand1"), "blank") << "the tap hand waits for the cart to stop";
  tickUntilLabel("foodMc", "end", 10);
  EXPECT_EQ(clip("tapHand1").currentFrame(), 2);
  EXPECT_EQ(std::pair(clip("tapHand1").x(), clip("tapHand1").y()), std::pair(652.75, 335.35));

  mirror();
  tickUntilLabel("zorie", "laugh2", 60);
  EXPECT_FALSE(capeShown());
  EXPECT_EQ(label("hStylist"), "happy");
  // Nineteen ticks after the laugh's label the mirror must still be there, and the twentieth swaps
  // it for the juice, so neither an early nor a late swap passes.
  player().tick(19);
  EXPECT_EQ(clip("food").currentFrame(), 3) << "the mirror still, while she laughs";
  player().tick();
  EXPECT_EQ(clip("food").currentFrame(), 1) << "the juice, once the laugh is over";
  EXPECT_EQ(clip("foodMc").currentFrame(), 2);
  EXPECT_EQ(label("zorie"), "normal");
}

TEST_F(StylistSalonTest, TheStarPanelTakesNextOnlyAtRestAndASecondNextGoesOnAtOnce) {
  enter();
  untilStep(9);
  tickUntil([&] { return clip("taskUp").currentFrame() >= 2; }, 100, "the panel coming up");
  const int clicks = starts(S::SOUND_CLICK);
  const int stars = state().taskupStar;
  player().tapAt({400, 330});  // where Next will be
  EXPECT_EQ(starts(S::SOUND_CLICK), clicks) << "Next is dead while the panel comes up";
  tickUntilLabel("taskUp", "end", 40);
  const std::string clock = text("txtTime");
  player().tap("btnPause");
  EXPECT_TRUE(state().Paused) << "the pause button works while the panel is up";
  root().unpauseGame();
  // A second lasts 24 ticks, so 25 must change the shown time at least once, wherever in the
  // second the count began.
  player().tick(25);
  EXPECT_NE(text("txtTime"), clock) << "the clock runs on under the panel";

  player().tap("btnNextTS");
  // The first Next leaves no wish while its coin is under way. The second cuts that wait short but
  // must not send another coin, hence stars + 1 after 11 ticks.
  EXPECT_EQ(salon().nextActionH, "");
  player().tap("btnNextTS");
  EXPECT_EQ(salon().nextActionH, "wantCloth") << "the second Next goes on at once";
  EXPECT_EQ(state().taskupStar, stars);
  player().tick(11);
  EXPECT_EQ(state().taskupStar, stars + 1) << "the coin lands once";
  EXPECT_EQ(salon().nextActionH, "wantCloth");
  capeOff();
  EXPECT_EQ(label("zorie"), "hurraySay");
}

// The clock running out loses the salon with the running score handed on, whatever is under way.
enum class Under : std::uint8_t { Greeting, SprayCarried, Mirror };

class SalonTimeOut : public StylistSalonTest, public ::testing::WithParamInterface<Under> {};

TEST_P(SalonTimeOut, LosesTheSalonWithTheScoreReached) {
  enter();
  switch (GetParam()) {
    case Under::Greeting:
      break;
    case Under::SprayCarried:
      untilStep(3);
      untilWish("wantSprayBottl");
      player().tap("btnSprayBtl");
      ASSERT_EQ(carried(), "DsprayBottle");
      break;
    case Under::Mirror:
      untilStep(10);
      mirror();
      ASSERT_EQ(label("zorie"), "lookAtMirror");
      break;
  }
  const int score = salon().gameScore;
  // The copy is held here because the room is gone by the time its position is read. With nothing
  // carried it stays null and the last check is skipped.
  const DisplayPtr copy = carried().empty() ? nullptr : salon().part(carried()).self();
  // One second left and an empty tick count give the clock 24 ticks: the room still stands after
  // them, and the 25th loses it.
  salon().levelTime = 1;
  salon().tempTime = 0;
  player().tick(24);
  ASSERT_NE(room(), nullptr);
  player().tick();
  EXPECT_EQ(room(), nullptr);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().scoreGame, score);
  EXPECT_EQ(state().totalScore2, 0) << "the salon writes no chapter total";
  if (copy) {
    EXPECT_EQ(copy->x(), -300) << "the carried tool is parked";
  }
}

INSTANTIATE_TEST_SUITE_P(Salon, SalonTimeOut,
                         ::testing::Values(Under::Greeting, Under::SprayCarried, Under::Mirror),
                         [](const ::testing::TestParamInfo<Under>& p) {
                           switch (p.param) {
                             case Under::Greeting:
                               return "InTheGreeting";
                             case Under::SprayCarried:
                               return "WithTheSprayCarried";
                             case Under::Mirror:
                               return "AtTheMirror";
                           }
                           return "";
                         });

}  // namespace
}  // namespace lumora::test
