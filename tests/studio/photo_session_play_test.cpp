// The shoot played by pointer, as a child plays it: the backdrop offered and gone round, the
// camera turned, three photos into the three slots, then finish and the chapter's panel with
// Next to the win screen; or back to the studio, and Replay of the chapter.
#include "studio/photo_session_fixture.h"

namespace lumora::test {
namespace {

constexpr int kSmoothFill = 37;  // ticks until a smooth fill has ended

TEST_F(PhotoSessionTest, TheChapterEndsWithThreePhotosTheFinishThePanelAndTheWinScreen) {
  enterShoot(&SharedState::isHat, 40, 30, 900);
  EXPECT_EQ(text("txtTime"), "00:40");
  EXPECT_EQ(label("zorie"), "ExpNormalHat");
  picture("start");

  // The backdrop is offered on the 7th tick; the camera waits for it.
  player().tick(6);
  EXPECT_FALSE(takesPresses("bgBtn"));
  player().tick();
  EXPECT_TRUE(takesPresses("bgBtn"));
  EXPECT_FALSE(takesPresses("cameraBtn"));
  EXPECT_DOUBLE_EQ(room()->part("cameraBtn").alpha(), 0.5);
  player().tick(4);  // the pulse's peak
  EXPECT_FALSE(room()->part("bgBtn").filters().empty());
  picture("backdropOffered");

  // The first score moves the bar 7 frames at once; the second starts a fill of 12 frames, and
  // the third, within that fill, adds its points only.
  player().tap("bgBtn");
  EXPECT_EQ(shoot().gameScore, 1000);
  EXPECT_EQ(barFrame(), 37);
  EXPECT_TRUE(room()->part("bgBtn").filters().empty());
  EXPECT_TRUE(takesPresses("cameraBtn"));
  player().tap("bgBtn");
  player().tap("bgBtn");
  player().tick(kSmoothFill);
  EXPECT_EQ(barFrame(), 49);
  // Frames 4 and 5 score; from 5 the backdrops go round from 2 and score no more.
  player().tap("bgBtn");
  player().tap("bgBtn");
  EXPECT_EQ(label("backGroundImage"), "beach");
  EXPECT_EQ(shoot().gameScore, 1300);
  player().tap("bgBtn");
  EXPECT_EQ(shoot().gameScore, 1300);
  EXPECT_EQ(state().bgCount, 3);
  picture("meadow");

  // Portrait, landscape and portrait again: 200 in all.
  player().tap("cameraFlip");
  EXPECT_EQ(label("camIndicator"), "portrait");
  EXPECT_TRUE(room()->part("the_date1").visible());
  EXPECT_FALSE(room()->part("the_date").visible());
  EXPECT_EQ(state().isCamFlip, "normal1");
  player().tap("cameraFlip");
  player().tap("cameraFlip");
  EXPECT_EQ(shoot().gameScore, 1500);
  player().tick(kSmoothFill);

  // The shutter scores nothing; each photo scores at its pose frame.
  player().tap("cameraBtn");
  EXPECT_EQ(label("zorie"), "hatPose");
  EXPECT_EQ(shoot().gameScore, 1500);
  EXPECT_FALSE(takesPresses("cameraBtn"));
  EXPECT_EQ(starts(S::SOUND_CAMSOUND), 1);
  tickUntil([&] { return shoot().photoHeld(); }, kPhotoLimit, "the photo frame");
  EXPECT_EQ(shoot().gameScore, 1600);
  EXPECT_TRUE(state().Paused);
  picture("developing");
  tickUntil([&] { return takesPresses("cameraBtn"); }, kPhotoLimit, "the pose's end");
  EXPECT_FALSE(state().Paused);
  EXPECT_EQ(label("zorie"), "ExpNormalHat");
  EXPECT_EQ(label("photoMc"), "print");
  EXPECT_EQ(label("photoMc1"), "empty");
  EXPECT_FALSE(room()->part("finishMc").visible());

  player().tap("cameraFlip");  // back to landscape, scored already
  takePhoto();
  player().tick(kSmoothFill);
  takePhoto("thirdPhoto");
  EXPECT_EQ(shoot().gameScore, 1800);
  EXPECT_EQ(label("photoMc2"), "print");
  // Finish and back are offered at the end of the third pose.
  EXPECT_TRUE(room()->part("finishMc").visible());
  EXPECT_TRUE(takesPresses("finishMc"));
  EXPECT_TRUE(takesPresses("backMc"));
  picture("setDone");

  // Finish: her cheer, and 20 ticks later the panel; the clock stops with it.
  player().tap("finishMc");
  EXPECT_EQ(shoot().gameScore, 1900);
  EXPECT_EQ(label("zorie"), "endLaugh");
  EXPECT_EQ(barFrame(), 100);
  EXPECT_EQ(starts(S::SOUND_LAUGH), 1);
  player().tick(19);
  EXPECT_FALSE(shoot().levelPop);
  player().tick();
  EXPECT_TRUE(shoot().levelPop);
  const int seconds = shoot().levelTime;
  const std::string clockAtPanel = text("txtTime");
  untilPanelLive();
  EXPECT_EQ(text("txtTime"), clockAtPanel);
  EXPECT_EQ(text("levelScore"), "1900");
  EXPECT_EQ(text("bonusScore"), std::to_string(seconds * 5));
  EXPECT_EQ(state().totalScore3, 1900 + seconds * 5);
  EXPECT_EQ(state().star3, 3);
  EXPECT_EQ(state().scoreGame, 0);
  EXPECT_FALSE(state().isLevelUp);

  // Next: the win screen at once; the coin counts 0.4 s later.
  const int coins = state().taskupStar;
  player().tap("btnNext");
  EXPECT_NE(root().youWin(), nullptr);
  EXPECT_EQ(root().GameState, "win");
  EXPECT_EQ(state().taskupStar, coins);
  player().tick(11);
  EXPECT_EQ(state().taskupStar, coins + 1);
  picture("win");
}

TEST_F(PhotoSessionTest, BackScoresOncePerGameAndCarriesTheChapterToTheStudio) {
  enterShoot(&SharedState::isUmbrella, 100, 20, 500);
  takeBackdrop();
  takeSet();
  ASSERT_TRUE(room()->part("backMc").visible());
  const int score = shoot().gameScore + 100;
  player().tap("backMc");
  ASSERT_NE(studio(), nullptr);
  EXPECT_EQ(state().currentLevel, kStudioLevel);
  EXPECT_EQ(state().scoreGame, score);
  EXPECT_GT(state().lTime, 100);
  EXPECT_EQ(studio()->lTimeAtBuild, state().lTime);
  EXPECT_TRUE(state().globalBack);
  EXPECT_TRUE(state().isUmbrella);  // the studio starts at the props box again
  EXPECT_TRUE(sounding(S::SOUND_SELSCREENBTN));

  // The studio's camera tap again: empty slots, the first step of the bar again, no score for
  // Back this time.
  startLevel(kShootLevel);
  EXPECT_EQ(label("photoMc"), "empty");
  EXPECT_EQ(label("backGroundImage"), "studio");
  EXPECT_EQ(shoot().gameScore, score);
  const int bar = barFrame();
  takeBackdrop();
  EXPECT_EQ(barFrame(), bar + 7);
  takeSet();
  const int before = shoot().gameScore;
  player().tap("backMc");
  EXPECT_EQ(state().scoreGame, before);
}

TEST_F(PhotoSessionTest, ReplayStartsTheStudioAfreshAndBackScoresAgain) {
  state().globalBack = true;
  state().isGlobalLamp1 = state().isGlobalLamp2 = state().isGlobalLamp3 = true;
  state().isGlobalHand = true;
  enterShoot(&SharedState::isBubble, 5, 20, 500);
  takeBackdrop();
  takeSet();
  finishChapter();
  EXPECT_EQ(state().star3, 1);  // under 16 seconds used
  player().tap("btnReplay");
  ASSERT_NE(studio(), nullptr);
  EXPECT_EQ(state().currentLevel, kStudioLevel);
  for (const StudioProp& p : studioProps()) EXPECT_FALSE(state().*p.held);
  EXPECT_FALSE(state().globalBack);
  EXPECT_FALSE(state().isGlobalLamp1 || state().isGlobalLamp2 || state().isGlobalLamp3);
  EXPECT_FALSE(state().isGlobalHand);
  EXPECT_EQ(state().bgCount, 0);
  EXPECT_EQ(state().isCamFlip, "normal");
  EXPECT_TRUE(sounding(S::SOUND_SELECTION));
}

TEST_F(PhotoSessionTest, HomeOnThePanelShowsTheMenu) {
  enterShoot(&SharedState::isDoll);
  takeBackdrop();
  takeSet();
  finishChapter();
  player().tap("btnHome");
  EXPECT_NE(root().welcome(), nullptr);
  EXPECT_EQ(root().container(), nullptr);
}

}  // namespace
}  // namespace lumora::test
