// The screen states: which screen is shown, in what order, with which state, track and masters.
#include <gtest/gtest.h>

#include "shell/end_screens.h"
#include "shell/exit_screen.h"
#include "shell/menu_screens.h"
#include "shell_fixture.h"

namespace lumora::test {
namespace {

using S = SoundController_Lumora;

// Each test gets a new library, audio recorder and started game from `ShellTest::SetUp`, so it
// begins on the first menu with nothing carried over from another test. The taps and root calls
// below then move that one game from screen to screen, and each step relies on the screen the step
// before it left.
class ScreenFlowTest : public ShellTest {};

TEST_F(ScreenFlowTest, TheFirstMenuSetsItsMastersAndMusic) {
  EXPECT_EQ(root().GameState, "menu");
  ASSERT_NE(root().welcome(), nullptr);
  EXPECT_EQ(game().bottom(), root().welcome());
  // `musicMaster()` gives the master as a rounded percentage, so a stored 0.4 reads as 40 and the
  // check needs no floating-point tolerance.
  EXPECT_EQ(game().musicMaster(), 40);
  EXPECT_EQ(game().soundMaster(), 100);
  EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_WELCOME);
  EXPECT_TRUE(sounding(audio_, "WelcomeSound_Lumora"));
}

TEST_F(ScreenFlowTest, PlayShowsTheCardWhoseStartBuildsTheLevelOnTheCardsTrack) {
  player().tap("BtnPlay");
  EXPECT_EQ(root().GameState, "play");
  ASSERT_NE(root().tutorial(), nullptr);
  EXPECT_EQ(root().welcome(), nullptr);
  EXPECT_EQ(root().tutorial()->currentFrame(), 1);
  EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_INGAME1);
  EXPECT_TRUE(sounding(audio_, "SelectionSound_Lumora"));  // the card's music does not cut it

  player().tap("btnStart");
  EXPECT_EQ(root().GameState, "game");
  EXPECT_EQ(root().tutorial(), nullptr);
  ASSERT_NE(game().level(), nullptr);
  EXPECT_EQ(game().level()->symbolName(), "Step1_Lumora");
  // Started from its card, the level goes on with the track the card started.
  EXPECT_EQ(startsOf(audio_, "IngameSound1_Lumora"), 1);
  EXPECT_TRUE(sounding(audio_, "IngameSound1_Lumora"));
}

TEST_F(ScreenFlowTest, AReplayRestartsTheLevelsTrackFromItsBeginning) {
  player().tap("BtnPlay");
  player().tap("btnStart");
  // Holding the old level keeps its memory in use. If it were freed, the new level could be given
  // the same address and the comparison below would fail by chance.
  const std::shared_ptr<DisplayObject> first = game().level()->self();
  root().startLevel();  // the level's Replay
  EXPECT_NE(game().level(), first.get());
  // One start came from the card and one from the replay.
  EXPECT_EQ(startsOf(audio_, "IngameSound1_Lumora"), 2);
  EXPECT_TRUE(sounding(audio_, "IngameSound1_Lumora"));
  EXPECT_GE(game().device.collections, 1);
  EXPECT_GE(audio_.stopAlls, 1);
}

TEST_F(ScreenFlowTest, EachLevelAsksForItsOwnTrack) {
  struct Case {
    int level;
    int track;  // -1: the level asks for none and the track before plays on
  };
  const Case cases[] = {{1, S::MUSIC_INGAME1},
                        {2, S::MUSIC_INGAME2},
                        {3, S::MUSIC_INGAME3},
                        {4, S::MUSIC_INGAME3},
                        {5, S::MUSIC_INGAME5},
                        {6, -1},
                        {7, S::MUSIC_INGAME7},
                        {8, S::MUSIC_INGAME8},
                        {9, -1},
                        {10, -1},
                        {11, -1},
                        {12, -1},
                        {13, S::MUSIC_INGAME13},
                        {14, S::MUSIC_INGAME7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Puts a known track in place before each case. Without it level 4 would pass on the index
    // level 3 left, as both expect `MUSIC_INGAME3`, and the levels with -1 would have nothing
    // fixed to compare with.
    game().sound().playMusic(S::MUSIC_WELCOME);
    state().currentLevel = c.level;
    // Builds the level without its card, so a change of track can't come from the card.
    root().startLevel();
    ASSERT_NE(game().level(), nullptr);
    EXPECT_EQ(game().level()->symbolName(), Container_Lumora::levelSymbol(c.level));
    if (c.track >= 0) {
      EXPECT_EQ(game().sound().currentMusicIndex(), c.track);
    } else {
      EXPECT_EQ(game().sound().currentMusicIndex(),
                S::MUSIC_WELCOME);  // stopped with the old level
    }
  }
}

TEST_F(ScreenFlowTest, FinishedChaptersShowTheNextCardOrTheWinScreenWithTheirViews) {
  player().tap("BtnPlay");
  player().tap("btnStart");
  // An argument of 1 ends the level as won and moves `currentLevel` from 1 to 2; the 0 further
  // down ends it as lost.
  root().endLevel(1);
  EXPECT_EQ(state().currentLevel, 2);
  EXPECT_EQ(root().GameState, "play");
  ASSERT_NE(root().tutorial(), nullptr);
  EXPECT_EQ(root().tutorial()->currentFrame(), 2);
  EXPECT_EQ(root().container(), nullptr);

  // After the hub: the card shows page 14, while its Start builds the level set then (13).
  player().tap("btnStart");
  state().currentLevel = 13;
  root().endLevel(1);
  EXPECT_EQ(root().tutorial()->currentFrame(), 14);
  EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_INGAME7);
  // Winning 13 has moved the game on to card 14 and its track. Setting the level back to 13 while
  // that card is up shows that Start reads `currentLevel` when tapped, not the page on show.
  state().currentLevel = 13;
  player().tap("btnStart");
  EXPECT_EQ(game().level()->symbolName(), "Step13_Lumora");
  EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_INGAME13);

  // Level 14 has no card after it, so winning it leads to the win screen and puts `currentLevel`
  // back to 1.
  state().currentLevel = 14;
  root().startLevel();
  root().endLevel(1);
  EXPECT_EQ(root().GameState, "win");
  EXPECT_NE(root().youWin(), nullptr);
  EXPECT_EQ(state().currentLevel, 1);
  EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_YOUWIN);

  root().createWelcome();
  player().tap("BtnPlay");
  player().tap("btnStart");
  root().endLevel(0);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_NE(root().youLose(), nullptr);
  EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_GAMEOVER);
  // One view for each of the four `endLevel` calls, in order. The cards opened with `BtnPlay` add
  // none, or a "1" would stand in the list.
  EXPECT_EQ(game().frame.views, (std::vector<std::string>{"2", "14", "GameWin", "GameLose"}));
}

TEST_F(ScreenFlowTest, SideScreensLieOverTheMenuAndTheirBackKeysReturn) {
  // Kept to show that the same menu object stays below the side screens and is not built again on
  // return.
  Welcome_Lumora* menu = root().welcome();
  player().tap("BtnInstruction");
  EXPECT_EQ(root().GameState, "inst");
  EXPECT_EQ(game().top(), root().instruction());
  EXPECT_EQ(root().welcome(), menu);
  EXPECT_EQ(game().bottom(), menu);

  player().back();
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(root().instruction(), nullptr);
  EXPECT_EQ(root().welcome(), menu);

  player().tap("BtnSetting");
  EXPECT_EQ(root().GameState, "setting");
  // Looks the button up inside the settings screen, because the menu beneath has a `BtnCredit`
  // too; `BtnBack` is likewise on both the credits and the settings.
  tapIn(root().setting(), "BtnCredit");
  EXPECT_EQ(root().GameState, "credit");
  EXPECT_EQ(game().top(), root().creditScreen());
  tapIn(root().creditScreen(), "BtnBack");
  EXPECT_EQ(root().GameState, "setting");
  EXPECT_EQ(game().top(), root().setting());
  tapIn(root().setting(), "BtnBack");
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(root().setting(), nullptr);
}

TEST_F(ScreenFlowTest, CreditsFromTheMenuReturnToTheSettingState) {
  player().tap("BtnCredit");
  EXPECT_EQ(root().GameState, "credit");
  player().back();
  EXPECT_EQ(root().GameState, "setting");
  EXPECT_EQ(root().creditScreen(), nullptr);
  // Counted once the credits are gone. The next Back changes the state from "setting" to "menu"
  // and leaves the number of children as it is.
  const int children = root().numChildren();
  player().back();
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(root().numChildren(), children);
}

TEST_F(ScreenFlowTest, OnlyTheInstructionsBackButtonSetsTheMenusMasters) {
  // Moves both masters off the menu's 40 and 100, so that a reset can be told from no change.
  game().sound().setMusicVolume(60);
  game().sound().setSoundVolume(60);
  player().tap("BtnInstruction");
  player().back();
  EXPECT_EQ(game().musicMaster(), 60);
  player().tap("BtnInstruction");
  player().tap("BtnBack");
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(game().musicMaster(), 40);
  EXPECT_EQ(game().soundMaster(), 100);

  // Reached from a card, the menu leaves the masters where they were.
  game().sound().setMusicVolume(60);
  player().tap("BtnPlay");
  player().back();
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_EQ(game().musicMaster(), 60);
}

TEST_F(ScreenFlowTest, TheBackKeyGoesToTheMenuFromCardsLevelsAndEndScreens) {
  // Each of these starts from the menu, which the Back press of the pass before has brought back.
  const auto fromCard = [this] { player().tap("BtnPlay"); };
  const auto fromLevel = [this] {
    player().tap("BtnPlay");
    player().tap("btnStart");
  };
  const auto fromWin = [this] { root().createYouWin(); };
  const auto fromLose = [this] { root().createYouLose(); };
  // Every lambda has a type of its own, so they are wrapped in `std::function` to share one list.
  for (const auto& showIt : {std::function<void()>(fromCard), std::function<void()>(fromLevel),
                             std::function<void()>(fromWin), std::function<void()>(fromLose)}) {
    showIt();
    // Set after the screen is up and away from what the menu gives, so the 1 and 0 below must come
    // from the return to the menu.
    state().currentLevel = 5;
    state().totalScore1 = 300;
    player().back();
    EXPECT_EQ(root().GameState, "menu");
    EXPECT_EQ(state().currentLevel, 1);
    EXPECT_EQ(state().totalScore1, 0);
    EXPECT_EQ(root().numChildren(), 1);
    EXPECT_EQ(game().bottom(), root().welcome());
    EXPECT_EQ(game().sound().currentMusicIndex(), S::MUSIC_WELCOME);
  }
}

TEST_F(ScreenFlowTest, TheBackKeyOnTheMenuOpensOneExitConfirmation) {
  player().back();
  ExitScreen_Lumora* exitScreen = root().exitScreen();
  ASSERT_NE(exitScreen, nullptr);
  EXPECT_EQ(game().top(), exitScreen);
  EXPECT_EQ(root().GameState, "menu");
  // A second Back neither closes the confirmation nor stacks another: the two children are the
  // menu and the same dialog.
  player().back();
  EXPECT_EQ(root().exitScreen(), exitScreen);
  EXPECT_EQ(root().numChildren(), 2);
}

TEST_F(ScreenFlowTest, TheBackKeyIsNeverTheSystemsAndWaitsForTheFrame) {
  // With the app frame not yet in "play", Back is still reported as handled, but the game does not
  // act on it.
  game().frame.state = "menu";
  EXPECT_TRUE(game().runtime.stage().keyDown(Key::Back));
  EXPECT_EQ(root().exitScreen(), nullptr);
  game().frame.state = "play";
  EXPECT_FALSE(game().runtime.stage().keyDown(Key::Other));
  EXPECT_EQ(root().exitScreen(), nullptr);
}

TEST_F(ScreenFlowTest, TheMenuResetsTheStoryButNotTheRunsCounts) {
  state().taskupStar = 3;
  state().lTime = 120;
  state().barFrame = 40;
  state().musicOff = true;
  state().babyHair = "styleHair";
  state().isPompom = true;
  state().star2 = 3;
  state().isCamFlip = "normal1";
  state().scoreGame = 900;
  // Leaving for the card and coming back makes the menu run its reset on the values set above.
  player().tap("BtnPlay");
  player().back();
  EXPECT_EQ(state().taskupStar, 3);
  EXPECT_EQ(state().lTime, 120);
  EXPECT_EQ(state().barFrame, 40);
  EXPECT_TRUE(state().musicOff);
  EXPECT_EQ(state().babyHair, "normal");
  EXPECT_FALSE(state().isPompom);
  EXPECT_EQ(state().star2, 0);
  EXPECT_EQ(state().isCamFlip, "normal");
  EXPECT_EQ(state().scoreGame, 0);
}

TEST_F(ScreenFlowTest, PlayStopsTheMenusSoundsAndCloseExitsAtOnceWithoutPausing) {
  game().sound().playSound(S::SOUND_LAUGH);
  game().sound().playSound(S::SOUND_VIOLINE);
  player().tap("BtnPlay");
  EXPECT_FALSE(sounding(audio_, "LaughSound_Lumora"));
  EXPECT_FALSE(sounding(audio_, "ViolinLoopOne_Lumora"));

  player().back();
  // Taken after the return to the menu, whose music has started by then, so a larger count later
  // could come only from the close button.
  const std::size_t sounds = audio_.channels.size();
  player().tap("BtnClose");
  EXPECT_EQ(game().device.exits, 1);
  EXPECT_TRUE(root().goingToClose);
  EXPECT_EQ(audio_.channels.size(), sounds);  // no sound
  game().sound().setMusicVolume(40);
  game().runtime.stage().deactivate();
  EXPECT_EQ(game().musicMaster(), 40);  // the pause that the exit causes does nothing
}

}  // namespace
}  // namespace lumora::test
