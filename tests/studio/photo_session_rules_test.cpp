// The shoot's rules that a play-through passes by: the pause screen and a developing print both
// hold the game paused; the clock; the sounds of the bubbles, the pinwheel and the pulse; and
// what the code relies on in the art.
#include "display/library.h"
#include "platform/asset_loader.h"
#include "studio/photo_session_fixture.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

class PhotoPauseTest : public PhotoSessionTest {
 protected:
  // Up to a print that develops, with the app sent to the background at its photo frame.
  void pauseWhileDeveloping() {
    enterShoot(&SharedState::isDoll);
    takeBackdrop();
    player().tap("cameraBtn");
    tickUntil([&] { return shoot().photoHeld(); }, kPhotoLimit, "the photo frame");
    EXPECT_FALSE(takesPresses("btnPause"));  // the room's own pause waits for the print
    game().runtime.stage().deactivate();
    ASSERT_TRUE(root().pauseScreenShown());
    seconds_ = shoot().levelTime;
  }
  int seconds_ = 0;
};

// Home on the pause screen, once the print has developed behind it or while it still develops:
// the menu comes up, and the photo's hold has gone with its room, so the next room runs.
class PhotoPauseHomeTest : public PhotoPauseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PhotoPauseHomeTest, APrintBehindThePauseScreenKeepsTheGamePausedUntilHomeLeavesIt) {
  const bool developed = GetParam();
  pauseWhileDeveloping();
  if (developed) {
    tickUntil([&] { return !shoot().photoHeld(); }, kPhotoLimit, "the print's development");
    EXPECT_TRUE(state().Paused);
    player().tick(60);
    EXPECT_EQ(shoot().levelTime, seconds_);
  }
  tapOnTop("BtnHome");
  EXPECT_NE(root().welcome(), nullptr);
  EXPECT_EQ(root().container(), nullptr);
  EXPECT_FALSE(state().Paused) << "the menu is left paused for the next room";
}

INSTANTIATE_TEST_SUITE_P(PrintDevelopedOrNot, PhotoPauseHomeTest, ::testing::Bool(),
                         [](const auto& p) {
                           return std::string(p.param ? "developed" : "developing");
                         });

TEST_F(PhotoPauseTest, AResumeWhileAPrintDevelopsLeavesThePhotosHold) {
  pauseWhileDeveloping();
  tapOnTop("btnPlay");
  ASSERT_FALSE(root().pauseScreenShown());
  ASSERT_TRUE(shoot().photoHeld());
  EXPECT_TRUE(state().Paused) << "the resume itself leaves the photo's hold";
  player().tick();
  EXPECT_TRUE(state().Paused);
  tickUntil([&] { return !shoot().photoHeld(); }, kPhotoLimit, "the print's development");
  EXPECT_EQ(shoot().levelTime, seconds_);
  EXPECT_FALSE(state().Paused);
  player().tick(Runtime::kTicksPerSecond);
  EXPECT_EQ(shoot().levelTime, seconds_ + 1);
}

TEST_F(PhotoSessionTest, TheClockCountsUpFromTheChaptersSecondsAndStandsWhilePaused) {
  enterShoot(&SharedState::isPompom, 59);
  player().tick(Runtime::kTicksPerSecond - 1);
  EXPECT_EQ(text("txtTime"), "00:59");
  player().tick();
  EXPECT_EQ(text("txtTime"), "01:00");
  player().tap("btnPause");
  ASSERT_TRUE(root().pauseScreenShown());
  player().tick(100);
  EXPECT_EQ(text("txtTime"), "01:00");
  tapOnTop("btnPlay");
  player().tick(Runtime::kTicksPerSecond);
  EXPECT_EQ(text("txtTime"), "01:01");
}

// The landscape date stamp lies over the backdrop's pad.
TEST_F(PhotoSessionTest, ATapOnTheDateStampIsATapOnTheBackdrop) {
  enterShoot(&SharedState::isPompom, 0);
  takeBackdrop();
  const std::string before = label("backGroundImage");
  const Rect box = room()->part("the_date").boundsIn(nullptr);
  player().tapAt({box.x + box.width / 2, box.y + box.height / 2});
  EXPECT_NE(label("backGroundImage"), before);
}

TEST_F(PhotoSessionTest, TheBubblesLoopFromTheStartUntilBack) {
  enterShoot(&SharedState::isBubble);
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(clip("frogMc").currentFrame(), 2);
  player().tick();
  EXPECT_TRUE(sounding(S::SOUND_BUBBLELOOP));
  takeBackdrop();
  takeSet();
  EXPECT_TRUE(sounding(S::SOUND_BUBBLELOOP));
  player().tap("backMc");
  EXPECT_FALSE(sounding(S::SOUND_BUBBLELOOP));
}

TEST_F(PhotoSessionTest, ThePinwheelWhirrsFromTheShutterAndStopsAtThePosesEnd) {
  enterShoot(&SharedState::isWheel);
  takeBackdrop();
  player().tap("cameraBtn");
  EXPECT_TRUE(sounding(S::SOUND_SUPRISEONE));
  tickUntil([&] { return takesPresses("cameraBtn"); }, kPhotoLimit, "the pose's end");
  EXPECT_FALSE(sounding(S::SOUND_SUPRISEONE));
  EXPECT_EQ(label("zorie"), "ExpNormalWheel");
}

TEST_F(PhotoSessionTest, ThePulseSoundsEveryEightTicksUntilTheBackdropIsPressed) {
  enterShoot(&SharedState::isHat);
  player().tick(7 + 4 + 8 * 3);
  EXPECT_EQ(starts(S::SOUND_HIGHLIGHETDLOOP), 4);
  player().tap("bgBtn");
  player().tick(24);
  EXPECT_EQ(starts(S::SOUND_HIGHLIGHETDLOOP), 4);
}

TEST(PhotoSessionArt, TheFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerPhotoSession(library);
  expectActionsFindTheirRoom(library, Step14_Lumora::kSymbol, photoSessionFrameActions());
  // The holder of the photos is one placement over the print's eight frames, so the photos of
  // a slot last from one print to the next.
  int placements = 0;
  for (const Layer& layer : library.symbol("Mc_photo_1073")->layers) {
    for (const Placement& p : layer.spans) {
      if (p.name != "mc1") continue;
      ++placements;
      EXPECT_EQ(p.firstFrame, 1);
      EXPECT_EQ(p.lastFrame, 8);
    }
  }
  EXPECT_EQ(placements, 1);
}

TEST_F(PhotoSessionTest, TheSceneLiesTwoChildrenBelowTheFirstSlotForTheStill) {
  enterShoot(&SharedState::isHat);
  const int slot = room()->childIndex(&room()->part("photoMc"));
  for (const char* name : {"backGroundImage", "zorie", "frogMc", "siteText", "the_date"}) {
    EXPECT_LE(room()->childIndex(&room()->part(name)), slot - 2) << name;
  }
}

}  // namespace
}  // namespace lumora::test
