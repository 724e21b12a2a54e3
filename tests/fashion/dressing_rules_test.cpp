// The dressing's rules, by pointer: the orders of dressing and what each leaves Zorie wearing,
// the right and the wrong garment in each phase, the garments offered early, Zorie and her parts
// taking no presses, the draws of her reactions, and the clapping's four passes.
#include <algorithm>
#include <map>

#include "dressing_fixture.h"

namespace lumora::test {
namespace {

// ---- The orders of dressing ----

struct Order {
  const char* name;
  std::vector<std::string> garments;
  std::string SharedState::*look;
  std::vector<std::string> after;  // the look after each garment
};

TEST_F(DressingTest, EachOrderOfDressingLeavesHerWearingWhatItShould) {
  const std::vector<Order> orders{
      {"shoes before pants",
       {"shoesMc", "pantMc", "topMc"},
       &SharedState::babyLeg,
       {"extraOrdnery", "finalPantD", "finalPantD"}},
      {"pants before shoes",
       {"pantMc", "shoesMc", "topMc"},
       &SharedState::babyLeg,
       {"finalPantD", "finalPantD", "finalPantD"}},
      {"muffler first",
       kAllSix,
       &SharedState::babyTopDress,
       {"yellowTop", "yellowTop", "yellowTop", "redJacket", "beltDress", "finalDress"}},
      {"necklace first",
       {"topMc", "pantMc", "shoesMc", "jacketMc", "necklessMc", "mufflerMc"},
       &SharedState::babyTopDress,
       {"yellowTop", "yellowTop", "yellowTop", "redJacket", "necklessDress", "finalDress"}},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    enterAndStart();
    for (std::size_t i = 0; i < order.garments.size(); ++i) {
      putOn(order.garments[i]);
      EXPECT_EQ(state().*order.look, order.after[i]) << "after " << order.garments[i];
      // Until the dress is finished, her figure's dress shows the look from before.
      const bool finished = i + 1 == 6;
      EXPECT_EQ(state().babyFinalDressColor, finished ? "finalDress" : "normal");
    }
    EXPECT_EQ(dressing().gameScore,
              HandOver{}.score + 100 * static_cast<int>(order.garments.size()));
  }
}

// ---- The right and the wrong garment in each phase ----

struct Offered {
  const char* phase;
  const char* garment;
  const char* place;  // "" for the floor; a miss presses where no other place reaches
  int alreadyOn;      // garments of kAllSix put on first, in that order
  bool goesOn;
};

TEST_F(DressingTest, InEachPhaseOnlyItsGarmentsGoOnAndOnlyWithinTheirOwnPlace) {
  const Offered cases[] = {
      {"phase 1", "topMc", "hitBodyPart", 0, true},
      {"phase 1", "pantMc", "hitPantPart", 0, true},
      {"phase 1", "shoesMc", "hitShoesPart", 0, true},
      {"phase 1", "topMc", "hitShoesPart", 0, false},
      {"phase 1", "shoesMc", "hitBodyPart", 0, false},
      {"phase 1", "pantMc", "hitShoesPart", 0, false},
      {"phase 1", "shoesMc", "", 0, false},
      {"phase 1", "jacketMc", "hitBodyPart", 0, false},
      {"phase 1", "mufflerMc", "hitBodyPart", 0, false},
      {"phase 1", "necklessMc", "hitBodyPart", 1, false},
      {"phase 2", "jacketMc", "hitBodyPart", 3, true},
      {"phase 2", "jacketMc", "hitShoesPart", 3, false},
      {"phase 2", "mufflerMc", "hitBodyPart", 3, false},
      {"phase 3", "mufflerMc", "hitBodyPart", 4, true},
      {"phase 3", "necklessMc", "hitBodyPart", 4, true},
      {"phase 3", "necklessMc", "hitShoesPart", 4, false},
      {"phase 3", "necklessMc", "", 5, false},
  };
  for (const Offered& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + ": " + c.garment + " at " +
                 (*c.place != 0 ? c.place : "the floor"));
    enterAndStart();
    putOnAll({kAllSix.begin(), kAllSix.begin() + c.alreadyOn});
    const int score = dressing().gameScore;
    const int bar = barFrame();
    const int drops = starts(S::SOUND_DROP);
    player().tap(c.garment);
    ASSERT_TRUE(carrying());
    if (c.goesOn) {
      tapWithin(c.place);
    } else if (*c.place != 0) {
      tapOnlyWithin(c.place);  // a press that is also within its own place puts it on
    } else {
      player().tapAt(kOnTheFloor);
    }
    if (c.goesOn) {
      EXPECT_FALSE(carrying());
      EXPECT_EQ(dressing().gameScore, score + 100);
      EXPECT_EQ(barFrame(), bar + 2);
      EXPECT_FALSE(room()->part(c.garment).visible());
      continue;
    }
    // A miss flies back to where the garment lay, costs nothing, and she says it is wrong.
    EXPECT_TRUE(carrying()) << "the copy counts as carried while it flies";
    EXPECT_EQ(starts(S::SOUND_DROP), drops + 1);
    player().tick(kFlightTicks);
    EXPECT_FALSE(carrying());
    EXPECT_TRUE(room()->part(c.garment).visible());
    EXPECT_TRUE(lifts(c.garment)) << "it can be lifted again";
    EXPECT_TRUE(label("zorie") == "noAnim" || label("zorie") == "wrongAnim") << label("zorie");
    EXPECT_EQ(dressing().gameScore, score);
    EXPECT_EQ(barFrame(), bar);
  }
}

// ---- Early garments ----

TEST_F(DressingTest, TheMufflerAndTheNecklaceCanBeLiftedFirstButGoOnNowhereBeforeTheirPhase) {
  enterFromTheStitching();
  player().tick(1);  // the first tick lays the press catcher aside
  for (const char* waiting : {"topMc", "pantMc", "shoesMc", "jacketMc"}) {
    EXPECT_FALSE(lifts(waiting)) << waiting;
  }
  EXPECT_TRUE(lifts("necklessMc"));
  player().tap("mufflerMc");
  ASSERT_TRUE(carrying()) << "before the first action";
  tapWithin("hitBodyPart");
  player().tick(kFlightTicks);
  EXPECT_FALSE(carrying());
  EXPECT_EQ(dressing().gameScore, HandOver{}.score);

  // In phase 1 the jacket flies back from her body, and the base garments go on pulsing.
  while (label("zorie") != "normal") player().tick();
  player().tap("jacketMc");
  EXPECT_TRUE(dressing().pulse.isGlow);
  tapWithin("hitBodyPart");
  player().tick(2);
  for (const std::string& g : kBase) EXPECT_EQ(room()->part(g).filters().size(), 1U) << g;
  player().tick(kFlightTicks);
  EXPECT_TRUE(label("zorie") == "noAnim" || label("zorie") == "wrongAnim");
  EXPECT_EQ(dressing().gameScore, HandOver{}.score);
  EXPECT_FALSE(dressing().isJacketTween);
}

// ---- Zorie takes no presses ----

// Her reaction figure's dress, shoes and legs are named like the garments; a press on them must
// not lift a garment that is already on.
TEST_F(DressingTest, APressOnZorieOrHerFiguresPartsLiftsNothing) {
  enterAndStart();
  EXPECT_FALSE(player().reachablePoint(clip("zorie")).has_value());
  offer("pantMc");
  ASSERT_TRUE(label("zorie") == "thumbAnim" || label("zorie") == "calpAnim" ||
              label("zorie") == "wowAnim");
  for (const char* part : {"pantMc", "shoesMc", "topMc"}) {
    const DisplayObject& onHer = *figure().find(part);
    EXPECT_FALSE(player().reachablePoint(onHer).has_value()) << part;
    const Rect box = onHer.boundsIn(nullptr);
    player().tapAt({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_FALSE(carrying()) << "a press on her " << part;
  }
  untilZorieRests();
  putOn("topMc");
  putOn("shoesMc");
  EXPECT_EQ(dressing().rightCnt, 3);
  EXPECT_TRUE(dressing().isJacketTween) << "the jacket's phase opens";
  EXPECT_TRUE(lifts("jacketMc"));
}

// ---- Her reactions ----

TEST_F(DressingTest, RightReactionsNeverRepeatAndWrongOnesAlternateAfterTheFirstTwo) {
  for (unsigned seed : {1U, 7U, 42U, 2026U}) {
    SCOPED_TRACE(seed);
    game().device.rng.seed(seed);
    enterAndStart();
    std::vector<std::string> wrong;
    for (int i = 0; i < 5; ++i) {
      miss("topMc");
      wrong.push_back(label("zorie"));
      untilZorieRests();
    }
    for (std::size_t i = 2; i < wrong.size(); ++i) EXPECT_NE(wrong[i], wrong[i - 1]) << i;
    std::vector<std::string> right;
    for (const std::string& g : kAllSix) {
      offer(g);
      right.push_back(label("zorie"));
      untilZorieRests();
    }
    EXPECT_TRUE(
        std::is_permutation(right.begin(), right.begin() + 3,
                            std::vector<std::string>{"thumbAnim", "calpAnim", "wowAnim"}.begin()));
    for (std::size_t i = 1; i < right.size(); ++i) EXPECT_NE(right[i], right[i - 1]) << i;
  }
}

// A wrong reaction still showing when a second miss lands is not replaced and draws nothing; a
// garment put on replaces it at once.
TEST_F(DressingTest, ASecondMissDuringAWrongReactionLeavesItAndAGarmentOnReplacesIt) {
  enterAndStart();
  miss("topMc");
  const std::string first = label("zorie");
  const auto pool = dressing().wrngReactionArrDup;
  miss("pantMc");
  EXPECT_EQ(label("zorie"), first);
  EXPECT_EQ(dressing().wrngReactionArrDup, pool);
  offer("shoesMc");
  const std::string shown = label("zorie");
  EXPECT_TRUE(shown == "thumbAnim" || shown == "calpAnim" || shown == "wowAnim") << shown;
}

// The clapping plays its 8 frames over and ends on the fourth pass through its frame 7, with the
// clap heard from its start to its end.
TEST_F(DressingTest, TheClappingEndsOnItsFourthPassAndTakesItsClapWithIt) {
  enterAndStart();
  dressing().reactionArrDup = {"calpAnim"};
  offer("topMc");
  ASSERT_EQ(label("zorie"), "calpAnim");
  EXPECT_TRUE(sounding(S::SOUND_CLAP));
  int ticks = 0;
  while (label("zorie") == "calpAnim" && ticks < kReactionLimit) {
    player().tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 7 + 3 * 8 - 1) << "from frame 1 to the fourth frame 7";
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_FALSE(sounding(S::SOUND_CLAP));
  EXPECT_EQ(dressing().reactionArrDup.size(), 2U) << "refilled with the other two";
}

// Her idle pose comes and goes every 50 ticks of waiting; her mood never changes.
TEST_F(DressingTest, WhileSheWaitsHerIdlePoseComesAndGoesAndNoMissMakesHerSad) {
  enterAndStart();
  player().tick(49);
  EXPECT_EQ(label("zorie"), "normal");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "watingExp1");
  player().tick(50);
  EXPECT_EQ(label("zorie"), "normal");
  for (int i = 0; i < 3; ++i) {
    miss("topMc");
    untilZorieRests();
  }
  player().tick(120);
  const std::string now = label("zorie");
  EXPECT_TRUE(now == "normal" || now == "watingExp1") << now;
  EXPECT_EQ(starts(S::SOUND_TENSED), 0);
  EXPECT_EQ(starts(S::SOUND_SOB), 0);
}

}  // namespace
}  // namespace lumora::test
