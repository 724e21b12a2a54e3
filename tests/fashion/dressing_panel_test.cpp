// The dressing's way out through the star panel, by pointer: a second Next jumps at once while
// the coin still flies and its star is still counted once; the back key during the flight leaves
// the menu's reset alone; a flight that lands behind the pause screen hands over beneath it. Also
// the pause button while a garment is carried or flies back.
#include "dressing_fixture.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kLaugh = 20;
constexpr int kPanelLimit = 30;

class DressingPanelTest : public DressingTest {
 protected:
  // Dressed, laughed and the panel at rest with its Next live.
  void untilPanelRests() {
    enterAndStart();
    putOnAll(kAllSix);
    ASSERT_EQ(label("zorie"), "laugh");
    player().tick(kLaugh);
    tickUntilLabel("taskUp", "end", kPanelLimit);
  }
};

TEST_F(DressingPanelTest, ASecondNextJumpsAtOnceAndTheOvertakenCoinStillCountsItsStar) {
  const int stars = state().taskupStar;
  untilPanelRests();
  player().tap("btnNextTS");
  ASSERT_EQ(standIn(), nullptr);
  player().tap("btnNextTS");
  ASSERT_NE(standIn(), nullptr) << "the jump comes at once";
  EXPECT_EQ(state().taskupStar, stars) << "the coin is still in the air";
  EXPECT_TRUE(state().isFashionScreen);
  auto* designer = standIn();
  player().tick(kFlightTicks);
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(standIn(), designer) << "the landing makes no second jump";
  EXPECT_EQ(state().currentLevel, 7);
}

// The menu resets the story; the coin that lands afterwards, on a room the menu has dropped (and
// that is kept here so that its landing still reaches it), writes nothing over that reset.
TEST_F(DressingPanelTest, AfterTheBackKeyDuringTheCoinFlightNothingOfTheRoomRunsOn) {
  const int stars = state().taskupStar;
  untilPanelRests();
  player().tap("btnNextTS");
  const auto kept = room()->shared_from_this();
  player().back();
  ASSERT_EQ(root().GameState, "menu");
  EXPECT_FALSE(state().isFashionScreen);
  EXPECT_EQ(state().babyTopDress, "normal");
  player().tick(kFlightTicks);
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(root().container(), nullptr) << "no room built";
  EXPECT_EQ(state().currentLevel, 1);
  EXPECT_FALSE(state().isFashionScreen);
  EXPECT_EQ(state().babyTopDress, "normal");
  EXPECT_EQ(state().scoreGame, 0);
  EXPECT_EQ(state().taskupStar, stars + 1) << "only the landed coin's count lasts";
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME7), 0);
}

// Paused with the coin in the air: it lands under the pause screen and the designer's room is
// built beneath it, paused; the resume lets it run.
TEST_F(DressingPanelTest, ACoinThatLandsBehindThePauseScreenHandsOverBeneathIt) {
  const int stars = state().taskupStar;
  untilPanelRests();
  const int seconds = dressing().levelTime;
  player().tap("btnNextTS");
  player().tap("btnPause");
  ASSERT_TRUE(state().Paused);
  ASSERT_EQ(root().GameState, "pause");
  player().tick(kFlightTicks);
  ASSERT_NE(standIn(), nullptr) << "the jump happened behind the pause screen";
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(state().lTime, seconds);
  EXPECT_TRUE(state().isFashionScreen);
  tapOnTop("btnPlay");
  EXPECT_FALSE(state().Paused);
  EXPECT_EQ(root().GameState, "game");
  EXPECT_EQ(standIn()->lTimeAtBuild, seconds);
}

// Carried or flying back, a garment keeps the pause button from pausing; the press only hides
// the hand cursor. Presses during the flight are ignored.
TEST_F(DressingPanelTest, ThePauseButtonPausesOnlyWithNothingCarriedOrFlying) {
  enterAndStart();
  player().tap("topMc");
  player().tap("btnPause");
  EXPECT_FALSE(state().Paused);
  EXPECT_TRUE(carrying());
  EXPECT_NEAR(room()->part("bigHand").x(), -500, 1e-9);
  player().tapAt(kOnTheFloor);  // the miss
  player().tap("btnPause");
  EXPECT_FALSE(state().Paused) << "refused during the fly-back";
  const Rect pants = room()->part("pantMc").boundsIn(nullptr);
  player().tapAt({pants.x + pants.width / 2, pants.y + pants.height / 2});
  EXPECT_EQ(dressing().dragObject->name(), "DtopMc") << "presses during the flight are ignored";
  player().tick(kFlightTicks);
  EXPECT_FALSE(carrying());
  player().tap("btnPause");
  EXPECT_TRUE(state().Paused);
  EXPECT_TRUE(state().pauseFlag);
  root().unpauseGame();
  player().tick(1);
  EXPECT_EQ(clip("btnPause").currentFrame(), 1);
}

}  // namespace
}  // namespace lumora::test
