// The settings screen's switches and links, the credits page and the exit confirmation.
#include <gtest/gtest.h>

#include "display/openable_address.h"
#include "shell/exit_screen.h"
#include "shell/menu_screens.h"
#include "shell_fixture.h"

namespace lumora::test {
namespace {

// Opening the settings screen, the exit popup or the tutorial card is left to each test, since the
// lookup below works only on a settings screen that is already there.
class SideScreensTest : public ShellTest {
 protected:
  // The named child must exist and be a Clip: the result of find is dereferenced, and a cast to a
  // reference throws std::bad_cast on a mismatch where a pointer cast would give null.
  Clip& settingsSwitch(const std::string& name) {
    return dynamic_cast<Clip&>(*root().setting()->find(name));
  }
};

TEST_F(SideScreensTest, TheSettingsSwitchesSetTheirMasterAtOnce) {
  struct Case {
    const char* switchName;
    const char* off;
    const char* on;
    // A pointer to member lets one loop read either flag. The flag means "off", so it is true
    // while the master is 0.
    bool SharedState::*flag;
    bool music;
  };
  const Case cases[] = {{"soundBn", "s1", "s2", &SharedState::musicOff, true},
                        {"soundBnEffects", "s3", "s4", &SharedState::soundOff, false}};
  player().tap("BtnSetting");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switchName);
    // A lambda rather than a value, so that each check reads the master again after the latest
    // tap.
    const auto master = [&] { return c.music ? game().musicMaster() : game().soundMaster(); };
    // The other master is sampled before the taps and compared at the end, which catches a switch
    // wired to both.
    const int otherBefore = c.music ? game().soundMaster() : game().musicMaster();
    Clip& toggle = settingsSwitch(c.switchName);
    EXPECT_EQ(toggle.currentFrame(), 1);
    EXPECT_TRUE(toggle.buttonMode());
    tapIn(&toggle, c.off);
    EXPECT_EQ(toggle.currentFrame(), 2);
    EXPECT_EQ(master(), 0);
    EXPECT_TRUE(state().*c.flag);
    tapIn(&toggle, c.on);
    EXPECT_EQ(toggle.currentFrame(), 1);
    EXPECT_EQ(master(), 60);  // not the menu's 40 or 100
    EXPECT_FALSE(state().*c.flag);
    EXPECT_EQ(c.music ? game().soundMaster() : game().musicMaster(), otherBefore);
  }
}

TEST_F(SideScreensTest, ASettingsScreenShowsTheFlagsSetElsewhere) {
  // The flag is set before the screen opens, so frame 2 can come only from reading the state, not
  // from a tap.
  state().musicOff = true;
  player().tap("BtnSetting");
  EXPECT_EQ(settingsSwitch("soundBn").currentFrame(), 2);
  EXPECT_EQ(settingsSwitch("soundBnEffects").currentFrame(), 1);
}

TEST_F(SideScreensTest, ASwitchedOffMasterStaysOffThroughTheMenusRaise) {
  player().tap("BtnSetting");
  tapIn(&settingsSwitch("soundBn"), "s1");
  tapIn(root().setting(), "BtnBack");
  player().tap("BtnInstruction");
  tapIn(root().instruction(), "BtnBack");  // the menu with nothing to clear: 40 and 100
  EXPECT_EQ(game().musicMaster(), 0);
  EXPECT_EQ(game().soundMaster(), 100);
}

TEST_F(SideScreensTest, TheSettingsLinksOpenTheBuildsPagesAndTheCreditsLinksNothing) {
  player().tap("BtnSetting");
  tapIn(root().setting(), "BtnFacebook");
  tapIn(root().setting(), "BtnRate");
  tapIn(root().setting(), "btnStar");
  // Three taps but two links: btnStar adds none. The assertion is fatal because both entries are
  // indexed next.
  ASSERT_EQ(game().device.links.size(), 2U);
  EXPECT_NE(game().device.links[0], game().device.links[1]);
  // A build whose settings the device would refuse must not pass.
  for (const std::string& page : game().device.links) EXPECT_TRUE(isOpenableAddress(page)) << page;
  EXPECT_EQ(root().GameState, "setting");
}

TEST_F(SideScreensTest, TheExitPopupTakesNoPressUntilItHasSlidIn) {
  player().back();
  // The pointer is kept to check identity: a press or back key during the slide must neither close
  // this popup nor put another in its place.
  ExitScreen_Lumora* exitScreen = root().exitScreen();
  ASSERT_NE(exitScreen, nullptr);
  const DisplayObject& popup = *exitScreen->find("exitpopup");
  const DisplayObject& patch = *exitScreen->find("blackPatch");
  EXPECT_EQ(popup.y(), -240);
  EXPECT_EQ(patch.alpha(), 0);
  player().tick(5);
  EXPECT_NEAR(patch.alpha(), 0.9, 1e-9);
  // 5 + 9 = 14 ticks at 0.04 s each make 0.56 s. The single tick further down is the fifteenth, at
  // 0.6 s, and it opens the popup to presses.
  player().tick(9);  // 0.56 s: still sliding
  EXPECT_FALSE(exitScreen->canClick);
  tapIn(exitScreen, "btnNo");
  EXPECT_EQ(root().exitScreen(), exitScreen);
  player().back();  // the back key does nothing while the popup is open
  EXPECT_EQ(root().exitScreen(), exitScreen);
  player().tick();
  EXPECT_TRUE(exitScreen->canClick);
  EXPECT_EQ(popup.y(), 265);
  // This press destroys the link between the root and the popup, so from here on the popup is
  // reached through root() again and the earlier pointer and references are not used.
  tapIn(exitScreen, "btnNo");
  EXPECT_EQ(root().exitScreen(), nullptr);
  EXPECT_EQ(root().GameState, "menu");
  EXPECT_TRUE(sounding(audio_, "ClickSound_Lumora"));

  player().back();  // a fresh popup slides in again
  ASSERT_NE(root().exitScreen(), nullptr);
  EXPECT_FALSE(root().exitScreen()->canClick);
  player().tick(15);
  tapIn(root().exitScreen(), "btnYes");
  EXPECT_EQ(game().device.exits, 1);
}

TEST_F(SideScreensTest, TheCardsPageIsChosenWhenItIsShown) {
  state().currentLevel = 2;
  root().createTutorial();
  EXPECT_EQ(root().tutorial()->currentFrame(), 2);
  EXPECT_TRUE(game().device.pointerVisible);
  // The level changes while the card is already up. Starting level 13 shows that the button reads
  // currentLevel when pressed, whereas the card keeps the page picked at its creation.
  state().currentLevel = 13;
  player().tap("btnStart");
  EXPECT_EQ(game().level()->symbolName(), "Step13_Lumora");
}

}  // namespace
}  // namespace lumora::test
