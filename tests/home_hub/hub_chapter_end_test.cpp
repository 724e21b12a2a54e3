// The chapter's end in the hall: the panel's bonus and stars, what Next, Replay and the late coin
// leave in the shared state, and the hall's time-out, which ends its tick before the hall's own
// steps and cannot be mistaken for the coin's landing.
#include "hub_fixture.h"
#include "shell/menu_screens.h"

namespace lumora::test {
namespace {

constexpr int kScore = 1000;

class HubEndTest : public HubTest {
 protected:
  // Back from both branches; the laugh about to close the chapter with `seconds` on the clock.
  void untilTheLastTickOfTheLaugh(int seconds) {
    returnToHub(true, true, kChapterSeconds, 90, kScore);
    tickUntil([&] { return room() != nullptr && hub().isHappy && hub().happyCnt == 19; }, 200,
              "the laugh's last tick");
    hub().levelTime = seconds;
    hub().tempTime = 0;
  }
};

struct PanelCase {
  int seconds;
  int bonus;
  int stars;
};

TEST_F(HubEndTest, ThePanelPays20ASecondCutBelowTheScoreAndCountsTheChaptersStars) {
  for (const PanelCase c : {PanelCase{40, 800, 3}, PanelCase{200, kScore - 80, 3},
                            PanelCase{20, 400, 2}, PanelCase{15, 300, 1}}) {
    untilTheLastTickOfTheLaugh(c.seconds);
    player().tick(1);
    ASSERT_TRUE(hub().levelPop) << c.seconds << " s";
    EXPECT_EQ(text("bonusScore"), std::to_string(c.bonus)) << c.seconds << " s";
    EXPECT_DOUBLE_EQ(state().totalScore2, kScore + c.bonus) << c.seconds << " s";
    EXPECT_EQ(state().star2, c.stars) << c.seconds << " s";
    EXPECT_EQ(state().scoreGame, 0);
  }
}

// The coin lands after Next has shown the studio's card. The back key may have taken the player
// to the menu meanwhile: the landing must not set a level, or Play would skip two chapters.
TEST_F(HubEndTest, TheCoinsLandingLeavesTheLevelAsTheMenuSetIt) {
  untilTheLastTickOfTheLaugh(100);
  untilPanelLive();
  const int coins = state().taskupStar;
  player().tap("btnNext");
  EXPECT_EQ(state().currentLevel, 13);
  player().back();
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(state().currentLevel, 1);
  player().tick(10);  // the flight's 0.4 s
  EXPECT_EQ(state().taskupStar, coins + 1);
  EXPECT_EQ(state().currentLevel, 1);
  tapOnTop("BtnPlay");
  ASSERT_NE(root().tutorial(), nullptr);
  EXPECT_EQ(root().tutorial()->currentFrame(), 1);
}

// Replay starts the chapter over from the phone call. Its total is cleared: a replay that then
// runs out of time behind a door hands on its running score, and the lose screen adds that to
// the chapter totals, so a total left from the finished chapter would be counted twice.
TEST_F(HubEndTest, ReplayStartsAFirstVisitWithTheChapterUndoneAndItsTotalCleared) {
  state().babyHair = "wetPony";
  state().isHairStylist = true;
  untilTheLastTickOfTheLaugh(100);
  untilPanelLive();
  ASSERT_GT(state().totalScore2, 0);
  const int coins = state().taskupStar;
  const int stars = state().star2;
  player().tap("btnReplay");
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(hub().visit(), Step2_Lumora::Visit::First);
  EXPECT_EQ(text("txtTime"), "07:00");
  EXPECT_EQ(barFrame(), 1);
  EXPECT_EQ(hub().gameScore, 0);
  EXPECT_DOUBLE_EQ(state().totalScore2, 0);
  EXPECT_FALSE(state().isMakeUpScreen || state().isFashionScreen);
  EXPECT_FALSE(state().isHairStylist || state().isUserStylist);
  EXPECT_EQ(state().babyHair, "normal");
  EXPECT_EQ(state().currentLevel, 2);
  EXPECT_EQ(state().taskupStar, coins);
  EXPECT_EQ(state().star2, stars);
  tickUntilWish("wantMobile", 30);
}

TEST_F(HubEndTest, ATimeOutDuringTheLaughLosesTheChapterWithItsRunningScore) {
  untilTheLastTickOfTheLaugh(1);
  hub().tempTime = 24;  // the second ends on the tick that would end the laugh
  player().tick(1);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(starts(S::SOUND_LEVELUP), 0);
  EXPECT_DOUBLE_EQ(state().totalScore2, kScore);
  EXPECT_EQ(state().scoreGame, 0);
}

TEST_F(HubEndTest, ATimeOutEndsTheTickBeforeTheDesignersBubbleCanPlay) {
  startLevel(2);
  takeTheCall();
  tickUntil([&] { return hub().showBubbleD; }, 400, "the designer's wish");
  player().tick(7);  // his bubble plays on the next tick
  const DisplayPtr hall = room()->self();
  hub().levelTime = 1;
  hub().tempTime = 24;
  player().tick(1);
  EXPECT_EQ(root().GameState, "lose");
  const auto& dropped = dynamic_cast<const Step2_Lumora&>(*hall);
  EXPECT_TRUE(dropped.showBubbleD);  // its delay did not count on
  EXPECT_EQ(dropped.bubbleCntD, 7);
}

// A flight ends as what it started as: the phone flying back when the clock runs out is no coin.
TEST_F(HubEndTest, APhoneFlyingBackAtTheTimeOutCountsNoCoin) {
  startLevel(2);
  tickUntilWish("wantMobile");
  player().tap("phoneMc");
  hub().levelTime = 1;
  hub().tempTime = 24;
  const int coins = state().taskupStar;
  player().tapAt({700, 420});
  player().tick(12);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().taskupStar, coins);
}

TEST_F(HubTest, EveryFrameActionOfTheHallStandsOnAFrameOfItsSymbol) {
  EXPECT_TRUE(library_->misplacedActions().empty());
  startLevel(2);
  // The stylist choice holds nothing where it is not up, so the hall below takes every press.
  EXPECT_EQ(clip("selectionScreen").find("hairstylistMc"), nullptr);
  EXPECT_EQ(clip("selectionScreen").find("userMc"), nullptr);
}

}  // namespace
}  // namespace lumora::test
