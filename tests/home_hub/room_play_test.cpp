// The template played by pointer and tick in a small room: wishes and mood by the tick, lifting
// and placing Zorie, carrying an item, the wrong drop's flight back, the clock and the panel.
#include "room_fixture.h"

namespace lumora::test {
namespace {

using S = SoundController_Lumora;

TEST_F(RoomTest, TheFirstBubblePlaysOnThe18thTickAndAPressedWishs15TicksLater) {
  startRoom();
  EXPECT_EQ(text("txtTime"), "03:00");
  player().tick(17);
  EXPECT_EQ(part("bubbleH").currentFrame(), 1);
  EXPECT_EQ(room()->nextActionH, "wantSofa");
  player().tick(1);
  EXPECT_EQ(part("bubbleH").currentFrame(), 2);
  EXPECT_EQ(part("hint").currentLabel(), "wantSofa");
  player().tick(1);
  EXPECT_EQ(part("bubbleH").currentLabel(), "canAct");
  EXPECT_FALSE(room()->isWaitingH);  // settled: the mood clock runs
  EXPECT_EQ(part("hand1").currentLabel(), "zorieLbl");

  player().tap("zorie");
  player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});  // the wish for the ball comes from a press
  EXPECT_EQ(room()->nextActionH, "wantBall");
  player().tick(14);
  EXPECT_EQ(part("bubbleH").currentFrame(), 1);
  player().tick(1);
  EXPECT_EQ(part("bubbleH").currentFrame(), 2);
}

TEST_F(RoomTest, AWaitingZorieStepsHerMoodEvery40TicksAndTheSobStopsWhenSheLeavesIt) {
  startRoom();
  untilSofaWished();  // settled one tick ago: the mood clock has counted once
  Clip& zorie = part("zorie");
  player().tick(39);
  EXPECT_EQ(zorie.currentLabel(), "normal");
  player().tick(1);  // the 41st tick since the clock started
  EXPECT_EQ(zorie.currentLabel(), "watch");
  EXPECT_TRUE(sounding(audio_, asset(S::SOUND_WATCH)));
  player().tick(40);
  EXPECT_EQ(zorie.currentLabel(), "tense");
  player().tick(1);
  EXPECT_FALSE(sounding(audio_, asset(S::SOUND_WATCH)));  // stopped once she left "watch"
  player().tick(39);
  EXPECT_EQ(zorie.currentLabel(), "sobbing");
  EXPECT_TRUE(sounding(audio_, asset(S::SOUND_SOB)));
  player().tick(40);
  EXPECT_EQ(zorie.currentLabel(), "tense");
  player().tick(1);
  EXPECT_FALSE(sounding(audio_, asset(S::SOUND_SOB)));
  player().tick(39);
  EXPECT_EQ(zorie.currentLabel(), "sobbing");
}

TEST_F(RoomTest, LiftedZorieStaysOnThePointerUntilSheIsPutOnHerPlace) {
  startRoom();
  untilSofaWished();
  player().tap("zorie");
  EXPECT_EQ(room()->dragObject.get(), &part("DZorie"));
  EXPECT_EQ(part("zorie").currentLabel(), "blank");
  EXPECT_EQ(part("bubbleH").currentFrame(), 1);
  EXPECT_TRUE(room()->isWaitingH);
  EXPECT_EQ(part("hand1").currentLabel(), "placeLbl");

  const int drops = starts(S::SOUND_DROP);
  player().tapAt({600, 150});  // away from the sofa: nothing at all
  EXPECT_EQ(room()->dragObject.get(), &part("DZorie"));
  EXPECT_EQ(starts(S::SOUND_DROP), drops);
  EXPECT_EQ(part("gameBar").currentFrame(), 1);
  EXPECT_DOUBLE_EQ(part("DZorie").x(), 600);

  player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});
  EXPECT_EQ(room()->dragObject.get(), nullptr);
  EXPECT_DOUBLE_EQ(part("DZorie").x(), -300);
  EXPECT_DOUBLE_EQ(part("DZorie").y(), kSofaAt.y + 60);  // parked with its last y
  EXPECT_EQ(room()->gameScore, 100);
  EXPECT_EQ(part("gameBar").currentFrame(), 11);
  EXPECT_EQ(room()->currentZorie.get(), &part("zorie1"));
  EXPECT_EQ(part("zorie1").currentLabel(), "normal");
  EXPECT_EQ(part("hand1").currentLabel(), "blank");
  // The hand cursor is back at the pointer in the same press.
  EXPECT_DOUBLE_EQ(room()->part("bigHand").x(), kSofaAt.x + 60);
}

TEST_F(RoomTest, AWrongDropFliesTheCopyBackCostsBarAndMoodAndIgnoresPressesMeanwhile) {
  startRoom();
  untilBallWished();
  Clip& ball = part("ballMc");
  player().tap("ballMc");
  EXPECT_EQ(room()->dragObject.get(), &part("DballMc"));
  EXPECT_FALSE(ball.visible());
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);

  const int drops = starts(S::SOUND_DROP);
  player().tapAt({650, 150});
  EXPECT_EQ(starts(S::SOUND_DROP), drops + 1);
  EXPECT_EQ(part("gameBar").currentFrame(), 9);  // 11, less the penalty of 2
  EXPECT_EQ(part("zorie1").currentLabel(), "tense");
  EXPECT_EQ(room()->waitingTimeH, 0);

  player().tick(5);
  player().tapAt({650, 150});  // during the flight: ignored
  EXPECT_EQ(starts(S::SOUND_DROP), drops + 1);
  EXPECT_FALSE(ball.visible());
  player().tick(4);
  EXPECT_FALSE(ball.visible());
  player().tick(1);  // the flight's tenth tick: 0.4 s
  EXPECT_TRUE(ball.visible());
  EXPECT_TRUE(ball.mouseEnabled());
  EXPECT_EQ(room()->returns, 1);
  EXPECT_EQ(room()->targetObject.get(), nullptr);
  EXPECT_EQ(room()->dragObject.get(), nullptr);
  EXPECT_DOUBLE_EQ(part("DballMc").x(), -300);

  player().tick(1);        // the press catcher takes no presses from the next tick on
  player().tap("ballMc");  // and given this time
  player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});
  EXPECT_EQ(room()->gameScore, 200);
  EXPECT_EQ(part("gameBar").currentFrame(), 19);
  EXPECT_EQ(part("zorie1").currentLabel(), "laugh");
}

TEST_F(RoomTest, AWrongDropWhileNoWishWaitsCostsNothing) {
  TestRoom::constants.moodExemptWishes = {"wantBall"};
  startRoom();
  untilBallWished();
  player().tap("ballMc");
  player().tapAt({650, 150});
  EXPECT_EQ(part("gameBar").currentFrame(), 11);
  EXPECT_EQ(part("zorie1").currentLabel(), "normal");
}

TEST_F(RoomTest, NothingIsPickedOrPausedWhileSomethingIsCarried) {
  startRoom();
  EXPECT_TRUE(part("btnPause").buttonMode());  // it shows a button cursor
  untilSofaWished();
  player().tap("zorie");
  player().tap("btnPause");
  EXPECT_FALSE(state().Paused);
  player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});
  player().tap("btnPause");
  EXPECT_TRUE(state().Paused);
}

TEST_F(RoomTest, TheClockCounts25TicksASecondAndItsEndShowsTheLoseScreen) {
  TestRoom::constants.startTime = 2;
  startRoom();
  EXPECT_EQ(text("txtTime"), "00:02");
  player().tick(24);
  EXPECT_EQ(text("txtTime"), "00:02");
  player().tick(1);
  EXPECT_EQ(text("txtTime"), "00:01");
  untilSofaWished();
  player().tap("zorie");  // carried when the clock runs out
  player().tick(25);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_DOUBLE_EQ(state().totalScore1, 0);
}

TEST_F(RoomTest, AReturnFlightCutByTheClockAwardsNoStar) {
  startRoom();
  untilBallWished();
  player().tap("ballMc");
  room()->levelTime = 1;
  room()->tempTime = 24;
  const int stars = state().taskupStar;
  player().tapAt({650, 150});  // the flight back starts; the next tick ends the clock
  player().tick(12);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().taskupStar, stars);
}

TEST_F(RoomTest, ATimeOutEndsItsTickBeforeACelebrationCanBringUpThePanel) {
  startRoom();
  untilBallWished();
  player().tap("ballMc");
  player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});  // she laughs: the closing celebration
  room()->happyCnt = 30;  // long past its length: its end holds on the next tick
  room()->levelTime = 1;
  room()->tempTime = 24;
  const int levelUps = starts(S::SOUND_LEVELUP);
  player().tick(1);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(starts(S::SOUND_LEVELUP), levelUps);
}

class ChapterPanelTest : public RoomTest {
 protected:
  // The ball given with 170 s left, the celebration over: the panel is up at its label "end".
  void untilPanelAtEnd() {
    startRoom();
    untilBallWished();
    player().tap("ballMc");
    player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});
    player().tick(20);
    ASSERT_TRUE(room()->levelPop);
    player().tick(kPanelFrames);
    ASSERT_EQ(part("levelUp").currentLabel(), "end");
  }
};

TEST_F(ChapterPanelTest, ThePanelShowsScoreBonusAndStars) {
  untilPanelAtEnd();
  const int left = room()->levelTime;
  EXPECT_EQ(text("levelScore"), "200");
  EXPECT_EQ(text("bonusScore"), std::to_string(left * 5 >= 200 ? 120 : left * 5));
  EXPECT_DOUBLE_EQ(state().totalScore1, 200 + room()->bonusScore);
  EXPECT_EQ(state().star, 3);
  EXPECT_EQ(state().star1, 3);
  EXPECT_EQ(starts(S::SOUND_LEVELUP), 1);
  const std::string clock = text("txtTime");
  player().tick(50);
  EXPECT_EQ(text("txtTime"), clock);  // the clock stands while the panel is up
}

TEST_F(ChapterPanelTest, NextWaitsForTheStarsThenHandsOverAndTheCoinCountsLater) {
  untilPanelAtEnd();
  const int stars = state().taskupStar;
  player().tap("btnNext");  // the star animation has not set starFlag yet
  EXPECT_EQ(root().GameState, "game");
  state().starFlag = true;  // as the panel's star animation does once its stars are shown
  const int selections = starts(S::SOUND_SELECTION);
  player().tap("btnNext");
  EXPECT_EQ(root().GameState, "play");  // the next card
  EXPECT_EQ(state().currentLevel, 2);
  EXPECT_EQ(starts(S::SOUND_SELECTION), selections + 1);
  EXPECT_EQ(state().taskupStar, stars);
  player().tick(10);
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_FALSE(state().starFlag);
  EXPECT_EQ(root().GameState, "play");  // the late coin ends nothing twice
}

TEST_F(ChapterPanelTest, ReplayBuildsTheRoomAfresh) {
  untilPanelAtEnd();
  state().starFlag = true;
  const int stars = state().taskupStar;
  player().tap("btnReplay");
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(room()->gameScore, 0);
  EXPECT_EQ(text("txtTime"), "03:00");
  EXPECT_EQ(part("gameBar").currentFrame(), 1);
  EXPECT_EQ(state().taskupStar, stars);
}

TEST_F(ChapterPanelTest, OnlyRoomsThatAskForItPlayTheHoverSoundOverNext) {
  for (const bool hover : {false, true}) {
    TestRoom::constants.hoverSound = hover;
    untilPanelAtEnd();
    const int before = starts(S::SOUND_MOUSEOVER);
    player().moveTo({20, 400});
    const DisplayObject& next = room()->part("btnNext");
    player().moveTo(*player().reachablePoint(next));
    EXPECT_EQ(starts(S::SOUND_MOUSEOVER), before + (hover ? 1 : 0)) << "hover sound " << hover;
  }
}

}  // namespace
}  // namespace lumora::test
