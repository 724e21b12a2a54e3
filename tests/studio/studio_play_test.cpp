// The studio played by pointer on the real art: a first visit from the studio card's Start to the
// camera tap that hands the chapter on to the photo shoot, with the points, the bar's frames,
// the clock and the sounds that a child would meet on the way.
#include <iostream>

#include "studio_fixture.h"

namespace lumora::test {
namespace {

TEST_F(StudioTest, FirstVisitLightsTheSetGivesAPropAndHandsOnAtTheCamera) {
  const int stars = state().taskupStar;
  enterFirstVisit();
  EXPECT_EQ(text("txtTime"), "00:00");
  EXPECT_EQ(text("scoreText"), "0");
  EXPECT_EQ(text("starText"), std::to_string(stars));
  EXPECT_EQ(barFrame(), 1);
  EXPECT_EQ(label("zorie"), "normal");
  for (const char* blankAtStart :
       {"props", "cameraMc", "unckelTalk", "frogBubble", "tapHand1", "tapHand2", "tapHand3"}) {
    EXPECT_EQ(label(blankAtStart), "blank") << blankAtStart;
  }
  EXPECT_EQ(state().bgCount, 1);
  picture("start");

  // The photographer walks in on the 10th tick and talks, while the clock still shows 00:00.
  player().tick(9);
  EXPECT_EQ(label("unckelTalk"), "blank");
  EXPECT_EQ(starts(S::SOUND_SWISHHAND), 0);
  player().tick(1);
  EXPECT_EQ(starts(S::SOUND_SWISHHAND), 1);
  tickUntil([&] { return starts(S::SOUND_PHOTOTALK) == 1; }, 40, "the photographer's talk");
  EXPECT_EQ(text("txtTime"), "00:00");
  picture("photographer");
  // The lamps take no press while he talks.
  tapWithin("hitLamp1");
  EXPECT_EQ(clip("lamp1Mc").currentFrame(), 1);
  EXPECT_EQ(starts(S::SOUND_SWITCHONOFF), 0);

  untilLampsOffered();
  EXPECT_EQ(label("unckelTalk"), "blank");
  EXPECT_TRUE(sounding(S::SOUND_SHAKING)) << "the waiting lamps shake";
  const int secondsBeforeLamps = studio().levelTime;
  EXPECT_GE(secondsBeforeLamps, 3) << "the clock counts up from 00:00";

  // Three lamps in quick succession: a jump of 7 frames, then one fill for the second; the
  // third adds its points but no frames.
  player().tap("hitLamp1");
  EXPECT_EQ(studio().gameScore, 100);
  EXPECT_EQ(barFrame(), 8);
  player().tap("hitLamp2");
  player().tick(3);
  player().tap("hitLamp3");
  EXPECT_EQ(studio().gameScore, 300);
  EXPECT_EQ(starts(S::SOUND_SWITCHONOFF), 3);
  EXPECT_FALSE(sounding(S::SOUND_SHAKING));
  EXPECT_EQ(label("tapHand2"), "tap") << "the hand asks for the box";
  for (const char* lamp : {"lamp1Mc", "lamp2Mc", "lamp3Mc"}) EXPECT_EQ(label(lamp), "on");
  untilFillDone();
  EXPECT_EQ(barFrame(), 20);
  picture("lit");

  // The box opens the menu (scored, one fill more), and the cap is carried to Zorie.
  openBox();
  EXPECT_EQ(studio().gameScore, 400);
  EXPECT_EQ(label("tapHand2"), "blank");
  EXPECT_EQ(starts(S::SOUND_APPEARONE), 1);
  EXPECT_EQ(starts(S::SOUND_APPEARBIG), 1);
  untilFillDone();
  EXPECT_EQ(barFrame(), 32);
  picture("menu");

  player().tap(button(kCap));
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_EQ(label(button(kCap).name()), "blank");
  player().tick(2);
  EXPECT_FALSE(room()->part("bigHand").visible()) << "the prop is on the pointer, not the hand";
  picture("carrying");
  tapWithin("zorie");
  EXPECT_EQ(label("zorie"), "hatAnim");
  EXPECT_TRUE(state().isHat);
  EXPECT_EQ(studio().gameScore, 500);
  EXPECT_EQ(room()->part("Dhat").x(), -300) << "the given copy is parked";
  EXPECT_EQ(label("tapHand1"), "tap") << "the hand asks for the box to be closed";
  untilRest(kCap);
  EXPECT_EQ(starts(S::SOUND_ZORIENEWLAUGH), 1);
  untilFillDone();
  EXPECT_EQ(barFrame(), 44);
  picture("cap");

  // The box closed (scored): the menu goes in, the camera rises and is offered.
  player().tap("prosBox");
  EXPECT_EQ(studio().gameScore, 600);
  EXPECT_EQ(label("tapHand1"), "blank");
  tickUntilLabel("props", "blank", 40);
  EXPECT_EQ(starts(S::SOUND_APPEARONE), 2);
  tickUntilLabel("cameraMc", "up", 10);
  EXPECT_EQ(label("tapHand3"), "tap");
  untilFillDone();
  EXPECT_EQ(barFrame(), 56);
  picture("camera");

  // The camera tap hands on: its own points go with the chapter, its fill never runs here.
  player().tick(12);
  const int seconds = studio().levelTime;
  player().tap("cameraMc");
  ASSERT_NE(photoShoot(), nullptr) << "the camera leads to the photo shoot";
  EXPECT_EQ(state().currentLevel, kPhotoShoot);
  EXPECT_EQ(state().scoreGame, 700);
  EXPECT_EQ(state().barFrame, 56);
  EXPECT_EQ(state().lTime, seconds);
  EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), 1);
  EXPECT_TRUE(sounding(S::SOUND_SELSCREENBTN)) << "heard as the photo shoot begins";
  EXPECT_TRUE(state().isHat);
  EXPECT_EQ(heldFlags(), 1);
  std::cout << "first visit: " << seconds << " s on the clock, bar frame " << state().barFrame
            << ", " << state().scoreGame << " points\n";
}

// The photo shoot's Back: the clock, the bar and the score go on, Zorie still holds her prop,
// and the box is offered at once for a change of prop.
TEST_F(StudioTest, ReVisitOffersTheBoxAtOnceAndGoesOnFromTheChaptersClock) {
  enterReVisit({.held = kUmbrella, .seconds = 75, .bar = 60, .score = 900});
  EXPECT_EQ(text("txtTime"), "01:15");
  EXPECT_EQ(text("scoreText"), "900");
  EXPECT_EQ(barFrame(), 60);
  EXPECT_EQ(label("zorie"), "ExpNormalUmb");
  player().tick(10);
  EXPECT_EQ(label("unckelTalk"), "blank") << "no photographer on a re-visit";
  EXPECT_EQ(label("tapHand2"), "tap") << "shown again at every re-visit";
  EXPECT_EQ(studio().nextActionH, "boxOpen");

  openBox();
  EXPECT_EQ(studio().gameScore, 1000);
  EXPECT_EQ(barFrame(), 67) << "the first score of each visit jumps 7 frames";
  EXPECT_EQ(label(button(kUmbrella).name()), "blank") << "her umbrella is not offered";
  picture("revisit-menu");

  give(kTeddy);
  EXPECT_FALSE(state().isUmbrella);
  EXPECT_TRUE(state().isDoll);
  EXPECT_EQ(label(button(kUmbrella).name()), "Dumbrella") << "offered again once she changed";
  untilRest(kTeddy);
  closeBox();
  player().tap("cameraMc");
  ASSERT_NE(photoShoot(), nullptr);
  EXPECT_EQ(state().scoreGame, 1300);
  EXPECT_GE(state().lTime, 75 + 3);
}

// A re-visit with the soap bubbles: they float and their loop sounds from the first tick,
// although the root silences every effect as it builds the room; another prop ends both.
TEST_F(StudioTest, ReVisitWithTheBubblesKeepsThemFloatingUntilAnotherPropIsGiven) {
  enterReVisit({.held = kBubbles});
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(label("frogBubble"), "floating");
  EXPECT_FALSE(sounding(S::SOUND_BUBBLELOOP));
  player().tick(1);
  EXPECT_TRUE(sounding(S::SOUND_BUBBLELOOP));
  picture("bubbles-revisit");
  player().tick(9);
  openBox();
  EXPECT_EQ(label(button(kBubbles).name()), "blank");
  EXPECT_TRUE(sounding(S::SOUND_BUBBLELOOP));
  give(kPinwheel);
  EXPECT_EQ(label("frogBubble"), "blank");
  EXPECT_FALSE(sounding(S::SOUND_BUBBLELOOP));
  EXPECT_EQ(starts(S::SOUND_SUPRISEONE), 1) << "the pinwheel surprises her at the give";
}

}  // namespace
}  // namespace lumora::test
