// Pause and resume: the pause screen over a level, the still picture, the switches and every
// master-volume change around them.
#include <gtest/gtest.h>

#include "display/leaves.h"
#include "shell/menu_screens.h"
#include "shell/pause_screen.h"
#include "shell_fixture.h"

namespace lumora::test {
namespace {

class PauseTest : public ShellTest {
 protected:
  // Goes the player's way, through the menu and the card's Start button, so it has to begin with
  // the menu showing.
  void startLevelOne() {
    player().tap("BtnPlay");
    player().tap("btnStart");
  }
  void pauseByButton() { tapIn(game().level(), "btnPause"); }
  PauseScreen_Lumora* pauseScreen() { return root().pauseScreen(); }
  // No tick runs between leaving and returning, so what changes comes from the two stage events
  // themselves.
  void leaveAndComeBack() {
    game().runtime.stage().deactivate();
    game().runtime.stage().activate();
  }
};

TEST_F(PauseTest, ThePauseButtonPutsThePauseScreenWithAStillPictureOverTheLevel) {
  startLevelOne();
  auto& sofa = dynamic_cast<Clip&>(*game().level()->find("sofa"));
  sofa.play();
  pauseByButton();
  EXPECT_TRUE(sofa.isPlaying());  // a pause freezes no animation: the level idles on Paused
  EXPECT_EQ(root().GameState, "pause");
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(game().top(), pauseScreen());
  ASSERT_NE(root().pausedBmp(), nullptr);
  EXPECT_EQ(root().pausedBmp()->width(), 800);
  EXPECT_EQ(root().pausedBmp()->height(), 480);
  // The picture is the lowest child, so the pause screen's own buttons are drawn over it and still
  // take their presses.
  const auto* picture = dynamic_cast<const Bitmap*>(pauseScreen()->childAt(0));
  ASSERT_NE(picture, nullptr);
  // The same object, not a copy: the screen and the root share one bitmap.
  EXPECT_EQ(picture->data().get(), root().pausedBmp());
  EXPECT_EQ(game().musicMaster(), 0);
  EXPECT_EQ(game().soundMaster(), 0);
  EXPECT_FALSE(game().device.pointerVisible);

  player().tap("btnPlay");
  EXPECT_EQ(root().GameState, "game");
  EXPECT_FALSE(state().Paused);
  // The pause screen is taken off the tree but not destroyed, so it can still be asked for its
  // parent after the resume. The still picture, in contrast, is let go.
  EXPECT_EQ(pauseScreen()->parent(), nullptr);
  EXPECT_EQ(root().pausedBmp(), nullptr);
  EXPECT_EQ(game().musicMaster(), 60);
  EXPECT_EQ(game().soundMaster(), 60);
  EXPECT_FALSE(game().device.pointerVisible);  // until a card, an end screen or the level shows it
}

TEST_F(PauseTest, AResumeRaisesTheMastersTo80OnceTheAppHasBeenAwayAndBack) {
  startLevelOne();
  leaveAndComeBack();
  EXPECT_EQ(root().GameState, "pause");
  // Coming back does not resume a paused level. Both masters stay at 0 until the player does, and
  // then rise to 80, where a pause by the button ends at 60.
  EXPECT_EQ(game().musicMaster(), 0);  // silent until Play
  EXPECT_EQ(game().soundMaster(), 0);
  player().back();
  EXPECT_EQ(root().GameState, "game");
  EXPECT_EQ(game().musicMaster(), 80);
  EXPECT_EQ(game().soundMaster(), 80);
}

TEST_F(PauseTest, ThePauseScreensSwitchesOnlySetTheFlagsThatTheResumeApplies) {
  struct Case {
    std::vector<std::string> presses;
    bool musicOff;
    bool soundOff;
    int music;
    int sound;
  };
  // Pressing s1 turns the music off and s2 turns it on again; s3 turns the effects off. With s1
  // alone the resume gives music 0 and sound 60; with s1 then s2 both are back at 60.
  const Case cases[] = {
      {{"s1"}, true, false, 0, 60},
      {{"s3"}, false, true, 60, 0},
      {{"s1", "s3"}, true, true, 0, 0},
      {{"s1", "s2"}, false, false, 60, 60},
  };
  startLevelOne();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses.front() + " then " + c.presses.back());
    // One level serves all the cases, so the flags left by the previous case have to be cleared
    // before the pause screen reads them.
    state().musicOff = state().soundOff = false;
    pauseByButton();
    for (const std::string& p : c.presses) {
      tapIn(pauseScreen(), p);
      // Checked after each press, because a switch that set the volume at once would let sound
      // through in the middle of a pause.
      EXPECT_EQ(game().musicMaster(), 0);
      EXPECT_EQ(game().soundMaster(), 0);
    }
    auto& music = dynamic_cast<Clip&>(*pauseScreen()->find("soundBn"));
    EXPECT_EQ(music.currentFrame(), c.musicOff ? 2 : 1);
    EXPECT_EQ(state().musicOff, c.musicOff);
    EXPECT_EQ(state().soundOff, c.soundOff);
    tapIn(pauseScreen(), "btnPlay");
    EXPECT_EQ(game().musicMaster(), c.music);
    EXPECT_EQ(game().soundMaster(), c.sound);
  }
}

TEST_F(PauseTest, TheSwitchesShowTheFlagsEachTimeThePauseScreenComes) {
  startLevelOne();
  // Set directly and before the pause, so the right frame can come only from the screen reading
  // the flag as it appears, not from a press on its switch.
  state().musicOff = true;
  pauseByButton();
  EXPECT_EQ(dynamic_cast<Clip&>(*pauseScreen()->find("soundBn")).currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<Clip&>(*pauseScreen()->find("soundBnEffects")).currentFrame(), 1);
  for (const char* name : {"soundBn", "soundBnEffects"}) {
    EXPECT_TRUE(pauseScreen()->find(name)->buttonMode()) << name;
  }
}

TEST_F(PauseTest, HomeResumesAndShowsTheMenuWithTheResumedMasters) {
  startLevelOne();
  pauseByButton();
  player().tap("BtnHome");
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_FALSE(state().Paused);
  // Home marks its wish with a flag, which must be down again afterwards.
  EXPECT_FALSE(state().pauseHome);
  EXPECT_EQ(root().container(), nullptr);
  EXPECT_EQ(pauseScreen()->parent(), nullptr);
  // The menu is the root's one child: neither the level's host nor the pause screen is left
  // behind.
  EXPECT_EQ(root().numChildren(), 1);
  EXPECT_EQ(game().musicMaster(), 60);
  EXPECT_EQ(game().soundMaster(), 60);
  EXPECT_EQ(game().sound().currentMusicIndex(), SoundController_Lumora::MUSIC_WELCOME);
}

TEST_F(PauseTest, HomeDoesNothingWhileNoPauseIsInEffect) {
  startLevelOne();
  pauseByButton();
  // Home goes by this flag and not by GameState, which still reads "pause". With the flag down,
  // the press changes neither the screen nor the level.
  state().Paused = false;  // as a room does while its photo develops
  player().tap("BtnHome");
  EXPECT_EQ(root().GameState, "pause");
  EXPECT_EQ(game().top(), pauseScreen());
  EXPECT_NE(root().container(), nullptr);
}

TEST_F(PauseTest, LeavingTheAppOutsideALevelOnlySilencesAndComingBackSets60) {
  game().runtime.stage().deactivate();
  EXPECT_EQ(root().GameState, "menu");
  // No pause screen comes up, since there is no level to pause; that is why returning can restore
  // the volume at once, without waiting for Play.
  EXPECT_EQ(pauseScreen()->parent(), nullptr);
  EXPECT_EQ(game().musicMaster(), 0);
  EXPECT_EQ(game().soundMaster(), 0);
  game().runtime.stage().activate();
  EXPECT_EQ(game().musicMaster(), 60);
  EXPECT_EQ(game().soundMaster(), 60);
  EXPECT_GE(game().device.keepAwakes, 1);

  state().soundOff = true;
  // The flag and the volume are set together, as for a player who has turned the effects off. The
  // return then raises the music to 60 and leaves the effects at 0.
  game().sound().setSoundVolume(0);
  leaveAndComeBack();
  EXPECT_EQ(game().musicMaster(), 60);
  EXPECT_EQ(game().soundMaster(), 0);
}

TEST_F(PauseTest, OnTheTallCanvasNoPressReachesThePausedLevel) {
  // Makes the canvas 600 high. The still picture covers 480, which leaves a strip below it where
  // the level could be reached.
  game().runtime.stage().setVisibleRect({0, 0, 800, 600});
  startLevelOne();
  pauseByButton();
  // Even where the pause screen's own art would not reach (its backdrop hidden here), the level
  // below hears nothing of the pointer while the pause screen is up.
  for (int i = 0; i < pauseScreen()->numChildren(); ++i) {
    if (dynamic_cast<const Drawing*>(pauseScreen()->childAt(i)) != nullptr) {
      pauseScreen()->childAt(i)->setVisible(false);
    }
  }
  log_.clear();
  const Point belowPicture{330, 540};
  // Shows that part of the level does lie under this point, so an empty log means that the press
  // was held back and not that it missed.
  ASSERT_EQ(game().runtime.stage().hitTarget(belowPicture)->name(), "zorieMc");
  player().tapAt(belowPicture);
  player().moveTo({20, 590});
  EXPECT_TRUE(log_.empty()) << log_.front();
  player().tick(2);
  // Pointer events are held back, but ticks are not: both arrive at the paused level.
  EXPECT_EQ(game().level()->ticks, 2);  // ticks still come: the level itself idles on Paused

  tapIn(pauseScreen(), "btnPlay");
  // The same tap after the resume is heard, which proves that the point was a fair one to test.
  player().tapAt(belowPicture);
  EXPECT_FALSE(log_.empty());
}

TEST_F(PauseTest, ALevelStartedBeneathThePauseScreenStaysPausedUntilThePlayerResumes) {
  startLevelOne();
  pauseByButton();
  state().currentLevel = 2;
  root().startLevel();  // a flight or an animation of the paused level jumps to the next room
  EXPECT_EQ(root().GameState, "pause");
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(game().top(), pauseScreen());
  EXPECT_EQ(game().level()->symbolName(), "Step2_Lumora");
  // The new host goes to the bottom, beneath the pause screen, instead of on top where a newly
  // added child would cover it.
  EXPECT_EQ(game().bottom(), root().container());

  player().back();
  EXPECT_EQ(root().GameState, "game");
  EXPECT_FALSE(state().Paused);
  EXPECT_EQ(pauseScreen()->parent(), nullptr);
  // The first back resumed the new level; the second, with no pause in effect, leaves it for the
  // menu.
  player().back();
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(root().numChildren(), 1);
}

TEST_F(PauseTest, AChapterEndedBeneathThePauseScreenShowsItsNextScreenOnResume) {
  struct Case {
    int result;  // what the level's late call hands endLevel
    const char* state;
    const char* screen;
  };
  // A result of 1 after the first level leads to the card, state "play"; 0 leads to the lose
  // screen, state "lose".
  for (const Case& c : {Case{1, "play", "Tutorial_Lumora"}, Case{0, "lose", "YouLose_Lumora"}}) {
    SCOPED_TRACE(c.state);
    startLevelOne();
    pauseByButton();
    // The chapter's end is held over: state and screen stay on the pause, and the next screen
    // appears when the player resumes.
    root().endLevel(c.result);  // a coin flight or a clock that ends behind the pause screen
    EXPECT_EQ(root().GameState, "pause");
    EXPECT_EQ(game().top(), pauseScreen());
    player().tap("btnPlay");
    EXPECT_EQ(root().GameState, c.state);
    EXPECT_EQ(dynamic_cast<const Clip&>(*game().top()).symbolName(), c.screen);
    EXPECT_EQ(root().numChildren(), 1);
    // Also readies the next round, since startLevelOne() needs the menu's Play button.
    player().back();  // and from there to the menu, with nothing left over it
    EXPECT_EQ(root().GameState, "menu");
    EXPECT_EQ(root().numChildren(), 1);
    EXPECT_EQ(game().bottom(), root().welcome());
  }
  startLevelOne();
  pauseByButton();
  root().endLevel(1);
  player().tap("btnPlay");
  player().tap("btnStart");  // the card's Start still works after such a resume
  EXPECT_EQ(root().GameState, "game");
}

TEST_F(PauseTest, TwoPausesOfOneDeactivationShowOnePauseScreen) {
  startLevelOne();
  // Counted before the pauses, so that two calls adding a single child can be told from two calls
  // adding one each.
  const int children = root().numChildren();
  root().pauseGame();
  root().pauseGame();
  EXPECT_EQ(root().numChildren(), children + 1);
  int pictures = 0;
  for (int i = 0; i < pauseScreen()->numChildren(); ++i) {
    // The child count of the root cannot reveal a second still picture laid inside the same pause
    // screen, so the bitmaps there are counted on their own.
    pictures += dynamic_cast<const Bitmap*>(pauseScreen()->childAt(i)) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(pictures, 1);
  // One back is enough to resume, so the second pause left nothing more to undo.
  player().back();
  EXPECT_EQ(root().GameState, "game");
}

}  // namespace
}  // namespace lumora::test
