// Own styling played by pointer on the real art: the whole room from the hall's hand-over to the
// phone call, and the turns that a child can take on the way.
#include <functional>
#include <set>
#include <vector>

#include "own_styling_fixture.h"

namespace lumora::test {
namespace {

// Plays own styling once from start to end and then stops at single stages to try what a child may
// do out of turn: the wrong tool, a side sprayed twice, a drag with the button up, a second Next,
// a tap before the cart has come. The shared steps bring the room to a stage, and the test then
// presses, moves and ticks by hand around the moment it checks. Score, pose and the carried tool
// tell whether an action was taken, and a refused one has to leave them as they were.
constexpr int kRightActions = 29;
// With 29 right actions the bar goes from 19 to 19 + 58 = 77, and the score from 500 to 3400.
constexpr int kBarPerAction = 2;

// What the hair part of Zorie's pose draws: its symbol, and the drawings placed on its frame.
std::string hairDrawn(const Clip& zorie) {
  // A pose without a hair clip gives "-", so losing the hair altogether also counts as a change.
  const auto* hair = dynamic_cast<const Clip*>(zorie.find("hairMc"));
  if (hair == nullptr) return "-";
  std::string drawn = hair->symbolName();
  // Only drawings whose span covers the current frame are added, after the symbol's name. Two
  // frames that show the same drawings give the same string, even if a drawing has moved.
  for (const Layer& layer : hair->def().layers) {
    for (const Placement& p : layer.spans) {
      const int f = hair->currentFrame();
      if (p.kind == ContentKind::Drawing && p.covers(f)) drawn += " " + p.content;
    }
  }
  return drawn;
}

// Each stage leaves the room ready for the next, so the order of the calls matters. The score is
// checked at 900 after the sprays, at 3000 after the styling and at 3400 in the phone call, which
// narrows a lost or doubled action down to one stretch of the room.
TEST_F(OwnStylingTest, TheRoomPlaysFromTheHallsHandOverToThePhoneCall) {
  enterFromHub(kRoom);
  EXPECT_EQ(text("txtTime"), "06:40");
  EXPECT_EQ(barFrame(), 19);
  EXPECT_EQ(text("scoreText"), "500");
  EXPECT_EQ(label("iconMenu"), "blank");
  EXPECT_FALSE(inZorie("bodyCloth").visible()) << "no cape before it is put on";
  picture("start");
  tickUntilLabel("zorie", "talkUser", 12);
  tickUntil([&] { return starts(S::SOUND_HAIRTALK) == 1; }, 10, "her words");
  untilMenu();
  EXPECT_EQ(starts(S::SOUND_APPEARBIG), 1);
  player().tick(4);
  EXPECT_EQ(starts(S::SOUND_HIGHLIGHETDLOOP), 1) << "the cape flashes on the pulse's fourth tick";
  EXPECT_FALSE(own().part("btnCloth").filters().empty());

  capeOn();
  EXPECT_TRUE(inZorie("bodyCloth").visible());
  EXPECT_EQ(label("btnCloth"), "blank");
  openPony();
  EXPECT_EQ(zorie(), "normalHair");
  EXPECT_EQ(state().babyHair, "normal") << "the opened pony is her pose, not her look";
  spray();
  EXPECT_EQ(label("btnSprayBtl"), "done");
  EXPECT_EQ(own().gameScore, 500 + 4 * 100) << "the cape, the pony and both sides";

  // Every stroke and circle changes what her hair shows.
  std::vector<std::string> looks{hairDrawn(clip("zorie"))};
  int steps = 0;
  // The callback runs after each step and compares the hair with the look just before it, not with
  // all earlier ones, so a drawing may come back later. The list starts with the sprayed hair,
  // which gives the first step something to differ from.
  styleHair([&] {
    ++steps;
    const std::string look = hairDrawn(clip("zorie"));
    EXPECT_NE(look, looks.back()) << "nothing changed after step " << steps << " at " << zorie();
    looks.push_back(look);
  });
  EXPECT_EQ(zorie(), "laugh");
  EXPECT_EQ(state().babyHair, "styleHair");
  EXPECT_EQ(label("btnRibbion"), "done");
  // The 21 actions of the styling are 18 strokes and circles, two turns and the ribbon; with the 4
  // before them they make 25, so 500 becomes 3000.
  EXPECT_EQ(own().gameScore, 500 + 25 * 100) << "4 before, the turns and the ribbon, and 18";
  picture("laugh");

  const int stars = state().taskupStar;
  starPanel();
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(text("starText"), std::to_string(stars + 1));
  capeOff();
  EXPECT_EQ(zorie(), "hurraySay");
  EXPECT_EQ(label("btnCloth"), "done");
  tickUntilLabel("iconMenu", "blank", 80);
  fromTray("pickMirror");
  EXPECT_EQ(zorie(), "lookAtMirror");
  fromTray("pickCake");
  EXPECT_EQ(zorie(), "eatingCake");
  tickUntilLabel("zorie", "ThankuSay", 60);
  EXPECT_FALSE(clip("cake").visible()) << "the cake has been eaten";
  untilExit();
  EXPECT_TRUE(own().isTimeStop);
  const std::string clock = text("txtTime");
  player().seconds(3);
  EXPECT_EQ(text("txtTime"), clock) << "the clock stands after her thanks";
  // Taken while the room still stands, as the tap on the exit replaces it.
  const int secondsLeft = own().levelTime;
  const int clicks = starts(S::SOUND_SELSCREENBTN);
  player().tap("makeupRoomMc");

  ASSERT_NE(standIn(), nullptr) << "the phone call follows";
  EXPECT_EQ(state().currentLevel, 5);
  EXPECT_EQ(state().scoreGame, 500 + kRightActions * 100);
  EXPECT_EQ(state().barFrame, 19 + kRightActions * kBarPerAction);
  EXPECT_EQ(state().lTime, secondsLeft);
  EXPECT_EQ(standIn()->lTimeAtBuild, secondsLeft);
  EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), clicks + 1) << "heard as the phone call begins";
  EXPECT_EQ(state().babyHair, "styleHair");
}

// The cape is the tool awaited first, so the bottle and the comb are both refused. The comb is
// tried again after the pony, when the room has moved on, and still nothing is picked up.
TEST_F(OwnStylingTest, OnlyTheGlowingToolIsTakenAndTheCombNeverReacts) {
  enterFromHub(kRoom);
  untilMenu();
  player().tap("btnSprayBtl");
  player().tap("btnComb");
  EXPECT_EQ(own().dragObject.get(), nullptr);
  EXPECT_EQ(label("btnSprayBtl"), "normal");
  capeOn();
  tapWithin("hitPonyPlace");  // nothing is carried now: the pony tap
  player().tap("btnComb");
  EXPECT_EQ(own().dragObject.get(), nullptr);
  EXPECT_EQ(label("turnMc"), "blank");
}

// The right side goes first here. A second tap on it must leave the bottle on the pointer, and the
// total of 900 shows that it earned nothing.
TEST_F(OwnStylingTest, EachSideIsSprayedOnceInEitherOrderAndThePauseWaitsForBothSprays) {
  enterFromHub(kRoom);
  playUntil("spray");
  player().tap("btnSprayBtl");
  player().tapAt({400, 440});  // under her feet: neither side
  EXPECT_TRUE(carrying("DsprayBottle"));
  tapWithin("hitRightSide");
  EXPECT_TRUE(own().isRightDone);
  EXPECT_EQ(label("sprayBtl2"), "spray");
  EXPECT_FALSE(own().part("btnPause").mouseEnabled());
  tickUntil([&] { return carrying("DsprayBottle"); }, 100, "the bottle back on the pointer");
  EXPECT_EQ(label("hand1"), "sprayLeftLbl");
  EXPECT_TRUE(clip("hand1").find("hand1")->visible()) << "the hand at the side still to do";
  EXPECT_FALSE(clip("hand1").find("hand2")->visible());
  EXPECT_GE(starts(S::SOUND_SPARYDES), 3) << "each pass of the spray";
  tapWithin("hitRightSide");  // done already
  EXPECT_TRUE(carrying("DsprayBottle"));
  // The button's place is kept as a point, so that it can be pressed while it is switched off,
  // during the carrying and again during the second spray.
  const Point pause = middle(own().part("btnPause"));
  player().tapAt(pause);
  EXPECT_FALSE(state().Paused) << "the pause button waits for both sprays";
  tapWithin("hitLeftSide");
  EXPECT_EQ(own().gameScore, 500 + 4 * 100);
  player().tapAt(pause);
  EXPECT_FALSE(state().Paused);
  tickUntilLabel("zorie", "hairStyle1", 100);
  EXPECT_TRUE(own().recogniser.isLine);
  player().tap("btnPause");
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(clip("btnPause").currentFrame(), 2) << "pressed under the pause screen";
}

// Three cases in one run: the markers crossed with no button held, two strokes taken by one drag,
// and a drag made while the ribbon is awaited.
TEST_F(OwnStylingTest, DragsActOnlyWithTheButtonHeldAndOnlyWhileStrokesOrACircleAreArmed) {
  enterFromHub(kRoom);
  playUntil("hair");
  const int before = own().gameScore;
  for (const char* marker : {"hitA1", "hitA2", "hitA3"}) {
    player().moveTo(middle(*dynamic_cast<Container&>(inZorie("arr1")).find(marker)));
  }
  player().release({400, 440});
  EXPECT_EQ(zorie(), "hairStyle1") << "moves with the button up mark nothing";
  stroke("arr1");  // frame 2: one drag over both first markers takes both strokes
  ASSERT_EQ(zorie(), "hairStyle2");
  auto& arr1 = dynamic_cast<Container&>(inZorie("arr1"));
  auto& arr2 = dynamic_cast<Container&>(inZorie("arr2"));
  // A press alone marks nothing, so the pointer is moved onto the marker it already stands on.
  // Going on to the other guide's first marker takes both strokes, from hairStyle2 straight to
  // hairStyle5.
  player().press(middle(*arr1.find("hitA1")));
  player().moveTo(middle(*arr1.find("hitA1")));
  player().moveTo(middle(*arr2.find("hitA1")));
  player().release(middle(*arr2.find("hitA1")));
  EXPECT_EQ(zorie(), "hairStyle5");
  EXPECT_EQ(own().gameScore, before + 3 * 100);
  // Kept as a point because the drag below runs over the same spot after she has turned and her
  // pose has changed.
  const Point start = middle(*dynamic_cast<Container&>(inZorie("arr1")).find("hitA1"));
  stroke("arr1");
  ASSERT_EQ(zorie(), "hairStyle6");
  EXPECT_EQ(own().nextActionH, "flipBackMe");
  turn();
  EXPECT_EQ(zorie(), "zorieBack");
  EXPECT_TRUE(own().isRibbinGlow);
  const int score = own().gameScore;
  player().press(start);
  player().moveTo(start);
  player().moveTo({start.x + 40, start.y});
  player().release({start.x + 40, start.y});
  EXPECT_EQ(zorie(), "zorieBack") << "while the ribbon is awaited drags over the hair do nothing";
  EXPECT_EQ(own().gameScore, score);
}

// The tap and the drag use the same point; only the move between press and release differs, and
// that one move is enough to go on to hairStyle16 and arm the strokes again.
TEST_F(OwnStylingTest, APressOnACirclePointWithoutAMoveCountsNothingAMoveOntoOneDoesIt) {
  enterFromHub(kRoom);
  playUntil("hair");
  styleHair([] {}, "hairStyle15");
  ASSERT_EQ(zorie(), "hairStyle15");
  const Point point = *player().reachablePoint(inZorie("hitC3"));
  player().tapAt(point);
  EXPECT_EQ(zorie(), "hairStyle15");
  EXPECT_EQ(own().recogniser.cirCnt, 0);
  player().press(point);
  player().moveTo(point);
  player().release(point);
  EXPECT_EQ(zorie(), "hairStyle16");
  EXPECT_TRUE(own().recogniser.isLine);
}

// A second Next offers the cape-off tap at once, but the tap itself waits for the coin to land.
TEST_F(OwnStylingTest, ASecondNextOffersTheCapeOffAtOnceTheCoinFlightStillIgnoresTheTap) {
  // Two things follow Next at different times: the cape-off is offered at the second press, but
  // its tap counts only after the coin's 11 ticks of flight. The same tap is therefore tried
  // before and after the landing, and the score shows which one was taken.
  enterFromHub(kRoom);
  playUntil("panel");
  tickUntilLabel("taskUp", "end", 200);
  const int stars = state().taskupStar;
  const int seconds = own().levelTime;
  player().tap("btnNextTS");
  player().tap("btnNextTS");
  EXPECT_EQ(own().nextActionH, "wantCloth") << "at the second press";
  EXPECT_TRUE(own().part("hitUpClothPlace").mouseEnabled());
  EXPECT_EQ(starts(S::SOUND_COINS), 1);
  const int score = own().gameScore;
  player().tapAt(middle(own().part("hitUpClothPlace")));
  EXPECT_EQ(own().gameScore, score) << "a press while the coin flies does nothing";
  EXPECT_EQ(zorie(), "normal");
  player().tick(11);
  EXPECT_EQ(state().taskupStar, stars + 1) << "the coin counts once";
  player().seconds(2);
  EXPECT_LT(own().levelTime, seconds) << "the clock runs while the panel is up";
  capeOff();
  EXPECT_EQ(own().gameScore, score + 100) << "once the coin has landed the tap takes the cape off";
  EXPECT_EQ(zorie(), "hurraySay");
}

// The tray is pressed once too early, and after the mirror nothing is tapped until the cake stands
// there, so the cart has to change its load unprompted.
TEST_F(OwnStylingTest, TheCartBringsTheMirrorAndThenTheCakeByItself) {
  enterFromHub(kRoom);
  playUntil("mirror");
  player().tapAt(middle(own().part("hitFood")));
  EXPECT_FALSE(carrying("Dmirror")) << "the cart is still coming";
  fromTray("pickMirror");
  tickUntilLabel("foodMc", "blank1", 60);
  tickUntil([&] { return clip("food").currentFrame() == 2; }, 20, "the cake");
  EXPECT_FALSE(own().isMirror);
  fromTray("pickCake");
  EXPECT_EQ(zorie(), "eatingCake");
  EXPECT_GE(starts(S::SOUND_SWISHHAND), 3);
}

TEST_F(OwnStylingTest, TheClockRunningOutWhileAToolIsCarriedParksItAndShowsTheLoseScreen) {
  enterFromHub(kRoom, {.seconds = 4, .bar = 19, .score = 500});
  untilMenu();
  player().tap("btnCloth");
  ASSERT_TRUE(carrying("Dcloth"));
  // Holding the cape here keeps it alive after the room is gone, so that its place can still be
  // read at the end.
  const std::shared_ptr<DisplayObject> cape = own().part("Dcloth").self();
  // Four seconds at 25 ticks each, and one more tick. Some of that time has passed before the cape
  // is picked up, so this is an upper limit.
  tickUntil([&] { return room() == nullptr; }, 4 * 25 + 1, "the lose screen");
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().scoreGame, 500);
  EXPECT_EQ(state().totalScore2, 0);
  EXPECT_EQ(cape->x(), -300) << "parked before the level ended";
}

}  // namespace
}  // namespace lumora::test
