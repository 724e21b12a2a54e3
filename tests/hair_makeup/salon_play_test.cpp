// The salon played by pointer on the real art, from the hall's hand-over to the phone call: the
// stylist's work with each tool, Zorie's hair at each step, the points and bar frames, the star
// panel, the mirror, the juice and the hand-over.
#include <iostream>

#include "salon_stylist_fixture.h"

namespace lumora::test {
namespace {

// One continuous run: each step starts from what the one before it left, so the calls cannot be
// reordered. The EXPECTs let the run go on after a mismatch, so the first failure reported is the
// one to look at.
TEST_F(StylistSalonTest, TheSalonPlaysByPointerFromTheHallToThePhoneCall) {
  const HubHandOver in = HubHandOver::forStylist();
  enter(in);
  Step3_Lumora& r = salon();
  // 400 seconds carried in read as 6 * 60 + 40.
  EXPECT_EQ(text("txtTime"), "06:40");
  EXPECT_EQ(text("scoreText"), "500");
  EXPECT_EQ(barFrame(), 21);
  EXPECT_EQ(label("iconMenu"), "blank");
  EXPECT_FALSE(capeShown());
  picture("start");
  int steps = 0;
  // Compares with the totals handed over, not with the previous step, so a missed or doubled award
  // shows at once and in every later check. Pass the running count, raised once for each right
  // action.
  const auto scored = [&](int n) {
    EXPECT_EQ(r.gameScore, in.score + n * kPoints) << "after right action " << n;
    EXPECT_EQ(barFrame(), in.bar + n * kBarStep) << "after right action " << n;
  };

  // The greeting, Zorie's request, the stylist's yes, a laugh, and the menu.
  tickUntilLabel("hStylist", "hisayDes", 10);
  EXPECT_EQ(label("zorie"), "lookAtDes");
  tickUntilLabel("zorie", "giveHairStyle", 40);
  EXPECT_EQ(starts(S::SOUND_LADYHI), 1);
  tickUntilLabel("hStylist", "yesSure", 40);
  EXPECT_EQ(starts(S::SOUND_HIZORIE), 1);
  tickUntilLabel("zorie", "laugh1", 30);
  untilWish("wantBodyCloth");
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(starts(S::SOUND_APPEARBIG), 1);

  cape();
  scored(++steps);
  EXPECT_TRUE(capeShown());
  EXPECT_EQ(label("hand1"), "poneyLbl");
  pony();
  scored(++steps);
  // The shared state outlives the room while hair() tells what is shown, so the two are checked
  // apart.
  EXPECT_EQ(state().babyHair, "ponyOpen");
  EXPECT_EQ(hair(), "ponyOpen");
  EXPECT_TRUE(capeShown());

  spray();
  scored(++steps);
  EXPECT_EQ(label("zorie"), "blank") << "the stylist's pose draws Zorie while she works";
  EXPECT_FALSE(r.part("bacsideCar").visible());
  EXPECT_EQ(label("hStylist"), "spryAnim");
  picture("spraying");
  untilWish("wantComb");
  EXPECT_EQ(starts(S::SOUND_SPARYDES), 4) << "two squeezes a pass, two passes";
  EXPECT_EQ(hair(), "wetPony");
  EXPECT_EQ(label("btnSprayBtl"), "done");
  EXPECT_TRUE(r.part("bacsideCar").visible());

  comb();
  scored(++steps);
  EXPECT_EQ(label("hStylist"), "ExpNormalComb");
  // No wait comes between combing and cutting, so the wish and the glow must already be set here
  // for cut() to follow directly.
  EXPECT_EQ(r.nextActionH, "wantScissor") << "the scissors are offered at once";
  EXPECT_TRUE(r.isScissorGlow);
  cut();
  scored(++steps);
  picture("cutting");
  untilWish("wantBrush");
  EXPECT_EQ(starts(S::SOUND_SCISSORDES), 1);
  EXPECT_FALSE(sounding(S::SOUND_SCISSORDES));
  EXPECT_EQ(label("zorie"), "hairStatic");
  EXPECT_TRUE(r.part("allHair").visible());
  EXPECT_EQ(label("btnComb"), "done");
  EXPECT_EQ(label("btnScissor"), "done");

  brush();
  scored(++steps);
  EXPECT_EQ(label("taskBar"), "fireDone");
  EXPECT_EQ(hair(), "ponyOpen");
  EXPECT_EQ(carried(), "") << "the last tangle parks the brush";
  picture("brushed");
  condition();
  scored(++steps);
  EXPECT_EQ(label("hStylist"), "holdSpryAnim");
  // A count of starts would not reveal a sound left running, so it is checked on both sides of the
  // wait.
  EXPECT_TRUE(sounding(S::SOUND_SPARYLONG));
  untilWish("hStylistDesign");
  EXPECT_FALSE(sounding(S::SOUND_SPARYLONG));
  EXPECT_EQ(label("btnShampoo"), "done");
  style();
  scored(++steps);
  picture("styling");
  tickUntilLabel("zorie", "laugh", 60);
  EXPECT_EQ(state().babyHair, "styleHair");
  EXPECT_EQ(hair(), "styleHair");
  EXPECT_GE(starts(S::SOUND_SMOKE), 2);

  // The star panel, after the eight steps of the styling.
  const int stars = state().taskupStar;
  // The panel gives a star but is no right action: steps stays at 8, and the check after capeOff()
  // expects nine awards, so points or bar frames added here would fail there.
  praise();
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(text("starText"), std::to_string(stars + 1));
  EXPECT_EQ(clip("taskUp").currentFrame(), 1);
  EXPECT_EQ(label("hand1"), "upperClothLbl");

  capeOff();
  scored(++steps);
  EXPECT_EQ(label("zorie"), "hurraySay");
  EXPECT_FALSE(capeShown());
  EXPECT_EQ(label("btnCloth"), "done");
  picture("cheer");
  mirror();
  scored(++steps);
  EXPECT_EQ(label("zorie"), "lookAtMirror");
  picture("mirror");
  tickUntilLabel("zorie", "laugh2", 60);
  EXPECT_EQ(starts(S::SOUND_ZORIEWOWOTALK), 1);
  juice();
  scored(++steps);
  EXPECT_EQ(label("zorie"), "drinkingJuice");
  tickUntilLabel("zorie", "ThankuSay", 60);
  EXPECT_EQ(clip("juice").currentFrame(), 2) << "the empty glass goes back on the tray";
  EXPECT_TRUE(r.part("juice").visible());
  EXPECT_EQ(starts(S::SOUND_DRINKWATER), 2);

  // The thanks: from here the clock stands.
  untilWish("wantMakeupRoom");
  const std::string clockAtThanks = text("txtTime");
  // At 25 ticks a second, 60 ticks are 2.4 seconds, enough for a running clock to change its text.
  player().tick(60);
  EXPECT_EQ(text("txtTime"), clockAtThanks);
  picture("exit");
  // Read before leave(), which replaces the room that r refers to.
  const int secondsLeft = r.levelTime;
  leave();
  ASSERT_NE(standIn(), nullptr) << "the phone call follows the salon";
  ++steps;
  // Eleven actions went through scored(); leaving is the twelfth, and its award is read from the
  // shared state since the room is gone.
  EXPECT_EQ(steps, 12);
  EXPECT_EQ(state().currentLevel, 5);
  EXPECT_EQ(state().lTime, secondsLeft);
  EXPECT_EQ(standIn()->lTimeAtBuild, secondsLeft);
  EXPECT_EQ(state().scoreGame, in.score + 12 * kPoints);
  EXPECT_EQ(state().barFrame, in.bar + 12 * kBarStep);
  EXPECT_EQ(state().babyHair, "styleHair");
  EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), 1);
  EXPECT_TRUE(sounding(S::SOUND_SELSCREENBTN)) << "heard as the phone call begins";
  std::cout << "the salon played through with " << secondsLeft << " of " << in.seconds
            << " seconds left\n";
}

}  // namespace
}  // namespace lumora::test
