// The studio's rules where a child strays from the straight way through: lamps switched off and
// on, a prop given twice, a carried prop pressed away from Zorie, the pause button while carrying,
// the box reopened under the risen camera, the lamps of a re-visit, the shake hint and the bubbles
// cut short.
#include <map>
#include <vector>

#include "studio_fixture.h"

namespace lumora::test {
namespace {

TEST_F(StudioTest, ALampSwitchedOffGoesDarkAndScoresNothingWhenSwitchedOnAgain) {
  enterFirstVisit();
  untilLampsOffered();
  player().tap("hitLamp1");
  EXPECT_EQ(studio().gameScore, 100);
  player().tap("hitLamp1");
  EXPECT_EQ(label("lamp1Mc"), "off") << "off, not waiting again";
  EXPECT_EQ(starts(S::SOUND_SWITCHONOFF), 1) << "switching off is silent";
  player().tap("hitLamp1");
  EXPECT_EQ(label("lamp1Mc"), "on");
  EXPECT_EQ(starts(S::SOUND_SWITCHONOFF), 2);
  EXPECT_EQ(studio().gameScore, 100);
  EXPECT_TRUE(sounding(S::SOUND_SHAKING)) << "two lamps still wait";
  EXPECT_EQ(studio().nextActionH, "");
}

TEST_F(StudioTest, EachPropScoresAtItsFirstGiveInAVisitAndOneFlagIsSetAfterEveryGive) {
  toOpenMenu();
  const int score = studio().gameScore;
  give(kCap);
  untilRest(kCap);
  give(kTrumpet);
  EXPECT_EQ(studio().gameScore, score + 200);
  EXPECT_EQ(button(kCap).currentLabel(), "Dhat") << "the cap is offered again";
  give(kCap);
  EXPECT_EQ(studio().gameScore, score + 200) << "the cap has scored in this visit";
  EXPECT_EQ(label("zorie"), "hatAnim") << "the trumpet's play is cut at once";
  EXPECT_FALSE(sounding(S::SOUND_TRUMPET));
  EXPECT_EQ(heldFlags(), 1);
  EXPECT_TRUE(state().isHat);
}

// A carried prop stays on the pointer until it is pressed onto Zorie: a press elsewhere, or on
// the pause button, does nothing else.
TEST_F(StudioTest, ACarriedPropStaysOnThePointerUntilItIsPressedOntoZorie) {
  toOpenMenu();
  player().tap(button(kViolin));
  player().tick(1);
  const int score = studio().gameScore;
  const int heard = audio_.playAttempts;
  player().tapAt({740, 420});
  player().tick(1);
  EXPECT_NE(studio().dragObject, nullptr);
  EXPECT_EQ(studio().gameScore, score);
  EXPECT_EQ(audio_.playAttempts, heard) << "no sound";
  tapWithin("btnPause");
  EXPECT_FALSE(state().Paused) << "no pause while a prop is carried";
  EXPECT_FALSE(room()->part("bigHand").visible());
  tapWithin("zorie");
  EXPECT_EQ(studio().dragObject, nullptr);
  EXPECT_EQ(label("zorie"), "vallienAnim");
  player().tick(1);
  EXPECT_TRUE(room()->part("bigHand").visible()) << "the hand cursor is back";
  player().tap("btnPause");
  EXPECT_TRUE(state().Paused);
  EXPECT_TRUE(state().pauseFlag);
}

// Under the risen camera the box opens the menu again, unscored, and hides the camera; the menu
// closes again only once a prop is given, and that close scores nothing in the same visit.
TEST_F(StudioTest, TheBoxReopenedUnderTheCameraScoresNothingAndHidesTheCamera) {
  toOpenMenu();
  give(kCap);
  closeBox();
  const int score = studio().gameScore;
  EXPECT_EQ(studio().nextActionH, "photoTurn");
  openBox();
  EXPECT_EQ(studio().gameScore, score);
  EXPECT_EQ(label("cameraMc"), "blank");
  EXPECT_EQ(studio().nextActionH, "");
  tapWithin("prosBox");
  EXPECT_EQ(label("props"), "taskLbl") << "the box stays shut-out until a prop is given";
  give(kFrame);
  EXPECT_EQ(studio().gameScore, score + 100);
  closeBox();
  EXPECT_EQ(studio().gameScore, score + 100) << "the box was closed once already";
  player().tap("cameraMc");
  EXPECT_NE(photoShoot(), nullptr);
  EXPECT_TRUE(state().isFrame);
}

// A re-visit's lamps never score; the first time all three are on they offer the box again,
// which takes the camera's place until the box has been opened.
TEST_F(StudioTest, ReVisitLampsScoreNothingAndOfferTheBoxOverTheCamera) {
  enterReVisit({.held = kTeddy, .seconds = 40, .bar = 30, .score = 800});
  player().tick(10);
  openBox();
  give(kPinwheel);
  closeBox();
  const int score = studio().gameScore;
  switchOnLamps();
  EXPECT_EQ(studio().gameScore, score);
  EXPECT_EQ(starts(S::SOUND_SWITCHONOFF), 3);
  EXPECT_EQ(studio().nextActionH, "boxOpen");
  EXPECT_EQ(label("tapHand2"), "blank") << "its hand was shown for the lamps in the first visit";
  player().tap("cameraMc");
  EXPECT_EQ(photoShoot(), nullptr) << "the camera waits for the box";
  openBox();
  EXPECT_EQ(studio().gameScore, score + 100);
  EXPECT_EQ(label("zorie"), "ExpNormalWheel");
}

// Lit while the menu is open, the lamps let the box close it with the prop she holds.
TEST_F(StudioTest, ReVisitLampsLitUnderTheOpenMenuLetTheBoxCloseIt) {
  enterReVisit({.held = kTeddy});
  player().tick(10);
  openBox();
  tapWithin("prosBox");
  EXPECT_EQ(label("props"), "taskLbl") << "no close before a prop or the lamps";
  switchOnLamps();
  player().tap("prosBox");
  EXPECT_EQ(label("props"), "midLev");
  tickUntilLabel("cameraMc", "up", 60);
  EXPECT_EQ(label("zorie"), "ExpNormalDoll");
  EXPECT_TRUE(state().isDoll);
}

// While the open menu waits, an offered button jitters on the 51st tick of waiting and every 50
// ticks after (when the draw finds one); a pick-up puts it back in its place.
TEST_F(StudioTest, TheShakeHintJittersAnOfferedButtonAndAPickUpPutsItBack) {
  toOpenMenu();
  std::map<std::string, Point> rest;
  for (const char* name : kPropButtons) rest[name] = {clip(name).x(), clip(name).y()};
  int waited = 0;
  tickUntil(
      [&] {
        ++waited;
        return studio().buttonJitter.running();
      },
      400, "a jitter");
  EXPECT_EQ((waited - 1) % 50, 1) << "ticks waited: " << waited - 1;
  EXPECT_TRUE(sounding(S::SOUND_SHAKING));
  player().tick(2);
  std::vector<std::string> moved;
  for (const char* name : kPropButtons) {
    if (clip(name).x() != rest[name].x || clip(name).y() != rest[name].y) moved.emplace_back(name);
  }
  ASSERT_EQ(moved.size(), 1U) << "one button jitters";
  const std::string& shaken = moved.front();
  EXPECT_NE(label(shaken), "blank") << "only an offered button";
  const StudioPropIndex pick = shaken == button(kTeddy).name() ? kCap : kTeddy;
  player().tap(button(pick));
  EXPECT_FALSE(studio().buttonJitter.running());
  EXPECT_EQ(clip(shaken).x(), rest[shaken].x);
  EXPECT_EQ(clip(shaken).y(), rest[shaken].y);
  EXPECT_FALSE(sounding(S::SOUND_SHAKING));
}

// A new prop given while the bubbles play hides them and stops their loop and her laugh.
TEST_F(StudioTest, AnotherPropCutsTheBubblesShort) {
  toOpenMenu();
  give(kBubbles);
  tickUntil([&] { return sounding(S::SOUND_LAUGH); }, 60, "her laugh at the bubbles");
  EXPECT_TRUE(sounding(S::SOUND_BUBBLELOOP));
  give(kTeddy);
  EXPECT_EQ(label("frogBubble"), "blank");
  EXPECT_FALSE(sounding(S::SOUND_BUBBLELOOP));
  EXPECT_FALSE(sounding(S::SOUND_LAUGH));
  EXPECT_FALSE(state().isBubble);
  EXPECT_TRUE(state().isDoll);
}

}  // namespace
}  // namespace lumora::test
