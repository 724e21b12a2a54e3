// The win and lose screens: their totals, the game's stars, the celebration and Play Again.
#include <gtest/gtest.h>

#include "display/leaves.h"
#include "shell/end_screens.h"
#include "shell_fixture.h"

namespace lumora::test {
namespace {

using S = SoundController_Lumora;

class EndScreensTest : public ShellTest {
 protected:
  // Casting to a reference makes a part of the wrong type throw std::bad_cast, which fails the
  // test at the lookup.
  Clip& zorie(const Clip* screen) { return dynamic_cast<Clip&>(*screen->find("zorie")); }
  std::string shownScore(const Clip* screen) {
    return dynamic_cast<const TextField&>(*screen->find("finalScore")).text();
  }
};

TEST_F(EndScreensTest, TheWinScreensStarsAreTheRoundedUpMeanOfTheChapters) {
  struct Case {
    int star1, star2, star3, star, starCount;
  };
  // The mean is rounded up, not to the nearest: 1 + 1 + 2 = 4 gives 1.33 and shows 2, and 3 + 2 +
  // 2 = 7 gives 2.33 and shows 3. Sums of 3, 6 and 9 divide evenly and stay at 1, 2 and 3.
  const Case cases[] = {{3, 3, 2, 3, 8}, {1, 1, 2, 2, 4}, {1, 1, 1, 1, 3},
                        {2, 2, 2, 2, 6}, {3, 3, 3, 3, 9}, {3, 2, 2, 3, 7}};
  for (const Case& c : cases) {
    // The six sums all differ, so the sum alone tells which case failed.
    SCOPED_TRACE(c.starCount);
    state().star1 = c.star1;
    state().star2 = c.star2;
    state().star3 = c.star3;
    root().createYouWin();
    EXPECT_EQ(state().star, c.star);
    EXPECT_EQ(state().starCount, c.starCount);
    // Goes back to the menu so that the next win screen is built anew from the stars set for it.
    root().createWelcome();
  }
}

TEST_F(EndScreensTest, TheWinScreenShowsTheChapterTotalsAndTheLoseScreenAddsTheRunningScore) {
  state().totalScore1 = 1200;
  state().totalScore2 = 2500;
  state().totalScore3 = 900;
  // The running score must stay out of the win total: 1200 + 2500 + 900 = 4600, where counting it
  // would show 5300.
  state().scoreGame = 700;
  state().currentLevel = 14;
  root().createYouWin();
  EXPECT_EQ(shownScore(root().youWin()), "4600");
  EXPECT_EQ(state().currentLevel, 1);
  EXPECT_TRUE(game().device.pointerVisible);

  root().createWelcome();
  state().scoreGame = 700;
  state().currentLevel = 9;
  root().createYouLose();
  // The chapter totals set for the win screen no longer count here, or the sum would be 5300. What
  // is left is the running score alone.
  EXPECT_EQ(shownScore(root().youLose()), "700");
  EXPECT_EQ(state().currentLevel, 1);
}

TEST_F(EndScreensTest, ZorieCelebratesOnTheThirtiethTickWhileTheStarsCountOut) {
  state().star1 = state().star2 = state().star3 = 2;
  root().createYouWin();
  YouWin_Lumora* win = root().youWin();
  auto& stars = dynamic_cast<Clip&>(*win->find("starAnim"));
  // Stops one tick short of the celebration, to pin its start to the thirtieth tick and not merely
  // to somewhere before it.
  player().tick(29);
  EXPECT_EQ(zorie(win).currentLabel(), "normal");
  EXPECT_FALSE(stars.isPlaying());
  player().tick();
  EXPECT_EQ(zorie(win).currentLabel(), "bubbleAnim");
  EXPECT_TRUE(sounding(audio_, "Bubbles_Lumora"));
  player().tick(42);  // the burst's laughter
  EXPECT_TRUE(sounding(audio_, "LaughSound_Lumora"));
  EXPECT_TRUE(state().starFlag);  // two stars on the long form: stopped at frame 27
  EXPECT_EQ(stars.currentFrame(), 27);
  // 42 + 24 = 66 ticks after the celebration began, 96 after the screen came.
  player().tick(24);  // the burst's end, at its frame 66
  EXPECT_EQ(zorie(win).currentLabel(), "laugh");
  // Twice the wait that led to the celebration, so a count that started over would show up as a
  // second start of the bubbles.
  player().tick(60);
  EXPECT_EQ(zorie(win).currentLabel(), "laugh");  // no second celebration
  EXPECT_EQ(startsOf(audio_, "Bubbles_Lumora"), 1);
}

TEST_F(EndScreensTest, PlayAgainDuringTheCelebrationLeavesNoCelebrationSound) {
  root().createYouWin();
  // Tick 75 lies inside the burst: past the laughter, heard 42 ticks into it, and before its end
  // at 66. Leaving at this moment is what could strand a sound.
  player().tick(30 + 45);
  ASSERT_TRUE(sounding(audio_, "LaughSound_Lumora"));
  player().tap("BtnPlayAgain");
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(root().youWin(), nullptr);
  EXPECT_FALSE(state().starFlag);
  EXPECT_FALSE(sounding(audio_, "LaughSound_Lumora"));
  EXPECT_FALSE(sounding(audio_, "Bubbles_Lumora"));
  // Several channels may have played the star sound, so each one is checked.
  for (const auto& c : audio_.channelsOf("StarSound1_Lumora")) EXPECT_FALSE(c->playing());
  EXPECT_TRUE(sounding(audio_, "SelectionSound_Lumora"));
}

TEST_F(EndScreensTest, TheHeartBalloonBurstsAndZorieSobsWithoutStars) {
  // Values that a lose screen has no reason to write; the end of the test checks that the sad
  // sequence left both as they were.
  state().star = 2;
  state().starFlag = false;
  root().createYouLose();
  YouLose_Lumora* lose = root().youLose();
  player().tick(30);
  EXPECT_EQ(zorie(lose).currentLabel(), "brustBalloon");
  // The sad sequence is checked at ticks 30, 34 and 44: the balloon scene, its bang, then the
  // sobbing.
  player().tick(4);
  EXPECT_TRUE(sounding(audio_, "BalloonSound_Lumora"));
  player().tick(10);
  EXPECT_EQ(zorie(lose).currentLabel(), "sobbing");
  EXPECT_TRUE(sounding(audio_, "TensedSound_Lumora"));
  EXPECT_EQ(state().star, 2);
  EXPECT_FALSE(state().starFlag);

  player().tap("BtnPlayAgain");
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_FALSE(sounding(audio_, "TensedSound_Lumora"));
}

TEST_F(EndScreensTest, ZorieWhoIsNotNormalOnTheThirtiethTickNeverCelebrates) {
  root().createYouLose();
  // Zorie is moved off "normal" before the thirtieth tick and put back after it. The 60 further
  // ticks show that her label is looked at on that one tick, and that a missed start is not made
  // up later.
  zorie(root().youLose()).gotoAndStop("sobbing");
  player().tick(30);
  zorie(root().youLose()).gotoAndStop("normal");
  player().tick(60);
  EXPECT_EQ(zorie(root().youLose()).currentLabel(), "normal");
}

TEST_F(EndScreensTest, TheBurstsEndInAStudioRoomThatHoldsThem) {
  // In the studio the same bursts sit two holders below the room.
  struct Studio final : Clip, BurstHolder {
    using Clip::Clip;
    // The counters tell a burst that reported its end once from one that reported it again or not
    // at all.
    void bubbleBrustAnimDone() override { ++bubbles; }
    void baloonAnimDone() override { ++balloons; }
    int bubbles = 0;
    int balloons = 0;
  };
  ArtBuilder b{library_};
  auto room = b.symbol("TestStudio");
  ArtBuilder::layer(*room, place(ContentKind::Symbol, "TestZorieWin", "zorie", 1, 1));
  b.add(room);
  // The class has to be registered before make() is called, or the cast below would not find a
  // Studio.
  library_.registerClass("TestStudio",
                         [](const Clip::Init& i) { return std::make_shared<Studio>(i); });
  auto studio = std::dynamic_pointer_cast<Studio>(game().runtime.make("TestStudio"));
  game().runtime.stage().addChild(studio);
  dynamic_cast<Clip&>(*studio->find("zorie")).gotoAndStop("bubbleAnim");
  // If the jump shows the burst's frame 1, 65 more ticks bring it to frame 66, where it ends.
  player().tick(65);
  EXPECT_EQ(studio->bubbles, 1);
  game().runtime.stage().removeChild(studio.get());
}

}  // namespace
}  // namespace lumora::test
