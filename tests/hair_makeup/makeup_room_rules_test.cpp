// The make-up room's rules by pointer, on the real art: shades worn and refused, Done, menus
// that have gone, the shake hint, the final laugh cut short or overlapped by a kind, the star
// panel over the way back, the pause and the clock running out.
#include <cmath>
#include <map>

#include "makeup_room_fixture.h"

namespace lumora::test {
namespace {

constexpr Point kOnTheTable{560, 460};  // far from her face, the menu and the palette
constexpr Point kLeftCheek{253, 347};   // on the left of the picture, away from her lips

// The lipstick on, with shade 2, and the palette at rest again.
class MakeupRulesTest : public MakeupRoomTest {
 protected:
  void lipstickOn() {
    enter();
    untilMenu();
    openKind(kLipstick);
    putOn(kLipstick, 2);
  }
  // Every kind on with shade 1, up to the laugh as the menu settles.
  void untilLaugh(FromCorner c = {}) {
    enter(c);
    untilMenu();
    everyKind(1);
    ASSERT_EQ(label("zorie"), "laugh");
  }
  [[nodiscard]] double offRest(const std::string& name, Point rest) const {
    const auto& b = room()->part(name);
    return std::hypot(b.x() - rest.x, b.y() - rest.y);
  }
};

TEST_F(MakeupRulesTest, TheShadeSheWearsIsRefusedAndAnotherGoesOnForNothing) {
  lipstickOn();
  const int score = makeup().gameScore;
  const int bar = barFrame();
  const int clicks = starts(S::SOUND_CLICK);
  player().tap(button(2));
  EXPECT_FALSE(carrying()) << "she wears it already";
  EXPECT_EQ(starts(S::SOUND_CLICK), clicks);
  EXPECT_FALSE(makeup().isWaitingH) << "the shake hint goes on";

  player().tap(button(4));
  ASSERT_TRUE(carrying());
  EXPECT_EQ(state().babyLips, shade(kLipstick, 4)) << "a lipstick is written as it is picked";
  const int drops = starts(S::SOUND_DROP);
  player().tapAt(kOnTheTable);
  player().tapAt(kLeftCheek);  // another kind's place
  EXPECT_TRUE(carrying()) << "away from the lips the tool stays on the pointer";
  EXPECT_EQ(starts(S::SOUND_DROP), drops);
  EXPECT_EQ(label("zorie"), "normal");
  player().tap("hitLipsPlace");
  tickUntilLabel("zorie", "normal", 80);
  EXPECT_EQ(makeup().gameScore, score) << "the lipstick scored on its first application";
  EXPECT_EQ(barFrame(), bar);

  // Another kind is written only as it goes on.
  player().tap("doneMc");
  untilMenu();
  openKind(kEyeLiner);
  player().tap(button(3));
  EXPECT_EQ(state().eyeLiner, "normal");
  player().tap("hitEyeLiners");
  EXPECT_EQ(state().eyeLiner, shade(kEyeLiner, 3));
}

TEST_F(MakeupRulesTest, DoneShowsAfterAnApplicationAndScoresOnce) {
  enter();
  untilMenu();
  openKind(kEyeLashes);
  EXPECT_FALSE(player().reachablePoint(room()->part("doneMc")).has_value())
      << "no Done before a shade has gone on";
  putOn(kEyeLashes, 1);
  const int score = makeup().gameScore;
  done();
  EXPECT_EQ(makeup().gameScore, score + 100);
  openKind(kEyeLashes);
  EXPECT_FALSE(room()->part("doneMc").visible());
  putOn(kEyeLashes, 2);
  done();
  EXPECT_EQ(makeup().gameScore, score + 100);
}

// The resting menu and palette hold nothing: a press where their buttons stood does nothing.
TEST_F(MakeupRulesTest, AMenuOrAPaletteThatHasGoneTakesNoPresses) {
  enter();
  untilMenu();
  const Point lipstickButton = where("fr_lipstick");
  openKind(kLipstick);
  EXPECT_EQ(clip("selectionMenuIcon").currentFrame(), 19);
  player().tapAt(lipstickButton);
  EXPECT_EQ(label("subMenuIcon"), "subTaskLbl") << "the gone menu opened nothing";
  putOn(kLipstick, 1);
  const Point shadeA = where(button(1));
  done();
  EXPECT_EQ(clip("subMenuIcon").currentFrame(), 23);
  player().tapAt(shadeA);
  EXPECT_FALSE(carrying()) << "the gone palette gave nothing";
}

TEST_F(MakeupRulesTest, TheShakeHintJittersAButtonFromThe51stTickOfWaiting) {
  enter();
  untilMenu();
  std::map<std::string, Point> rest;
  for (const MakeupKind& k : makeupKinds()) {
    rest[k.button] = {room()->part(k.button).x(), room()->part(k.button).y()};
  }
  const auto moved = [&] {
    std::string which;
    for (const auto& [name, at] : rest) {
      if (offRest(name, at) > 0) which += name;
    }
    return which;
  };
  player().tick(50);
  EXPECT_EQ(moved(), "");
  EXPECT_EQ(starts(S::SOUND_SHAKING), 0);
  player().tick(1);
  EXPECT_EQ(starts(S::SOUND_SHAKING), 1) << "the first shake on the 51st tick";
  player().tick(1);
  const std::string jittering = moved();
  ASSERT_EQ(rest.count(jittering), 1U) << "one category button jitters: " << jittering;
  EXPECT_LT(offRest(jittering, rest[jittering]), 5 * std::sqrt(2.0));
  EXPECT_TRUE(sounding(S::SOUND_SHAKING));
  picture("jitter");

  // It runs on under the pause screen and ends on its own, back at rest.
  player().tap("btnPause");
  ASSERT_TRUE(state().Paused);
  EXPECT_EQ(clip("btnPause").currentFrame(), 2);
  player().tick(28);
  EXPECT_EQ(moved(), jittering);
  player().tick(1);
  EXPECT_EQ(moved(), "");
  EXPECT_FALSE(sounding(S::SOUND_SHAKING));
  player().tap("btnPlay");
  ASSERT_FALSE(state().Paused);

  // The next one, 50 ticks of waiting after the last; a tap leaves it where it stands.
  tickUntil([&] { return !moved().empty(); }, 60, "the second jitter");
  const std::string second = moved();
  const Point at{room()->part(second).x(), room()->part(second).y()};
  player().tap(makeupKinds().at(kLipstick).button);
  EXPECT_FALSE(sounding(S::SOUND_SHAKING));
  player().tick(1);
  EXPECT_EQ(room()->part(second).x(), at.x) << "the jitter ended where it was";
  EXPECT_EQ(room()->part(second).y(), at.y);

  // The palette's buttons jitter likewise.
  untilPalette();
  const int shakes = starts(S::SOUND_SHAKING);
  player().tick(51);
  EXPECT_EQ(starts(S::SOUND_SHAKING), shakes + 1);
  EXPECT_EQ(label("zorie"), "normal") << "her mood never changes here";
}

// The mended fault: picks that the laugh's end would switch on under a carried shade let an
// emptied slot be picked during the application, and "blank" be stored as a shade.
TEST_F(MakeupRulesTest, AKindOpenedWhileSheLaughsKeepsItsEmptiedSlotOutOfReach) {
  untilLaugh();
  player().tap(makeupKinds().at(kLipstick).button);
  untilPalette();
  player().tap(button(3));
  ASSERT_TRUE(carrying());
  ASSERT_EQ(label("backToScreen"), "blank") << "the laugh is to end while the shade is carried";
  untilLaughEnds();
  EXPECT_FALSE(makeup().canPick) << "the laugh's end leaves picks as they are";
  tapWithin("hitLipsPlace");  // through the star panel coming up: the drop tests the box
  ASSERT_EQ(label("zorie"), "lipsAnim");
  EXPECT_EQ(slot(3), "blank");
  player().tapAt(where(button(3)));
  EXPECT_FALSE(carrying()) << "nothing to pick in the emptied slot";
  tickUntilLabel("zorie", "normal", 80);
  EXPECT_EQ(state().babyLips, shade(kLipstick, 3));
}

TEST_F(MakeupRulesTest, AnApplicationThatCutsTheLaughShortStopsItsSound) {
  untilLaugh();
  player().tap(makeupKinds().at(kEyeLiner).button);
  untilPalette();
  ASSERT_EQ(label("zorie"), "laugh");
  player().tap(button(4));
  player().tap("hitEyeLiners");
  EXPECT_EQ(label("zorie"), "eyelinerAnim");
  EXPECT_FALSE(sounding(S::SOUND_LAUGH));
  tickUntilLabel("zorie", "normal", 80);
  EXPECT_EQ(label("backToScreen"), "blank") << "a laugh cut short shows no way back";
  done();
  EXPECT_EQ(label("zorie"), "laugh") << "she laughs again as the menu settles";
  EXPECT_TRUE(sounding(S::SOUND_LAUGH));
  untilLaughEnds();
  EXPECT_FALSE(sounding(S::SOUND_LAUGH));
}

TEST_F(MakeupRulesTest, TheStarPanelCoversTheWayBackAndTheMenuAndCountsItsCoinOnce) {
  untilLaugh();
  const int stars = state().taskupStar;
  untilLaughEnds();
  for (const char* covered : {"backToScreen", "fr_lipstick", "fr_foundation"}) {
    EXPECT_FALSE(player().reachablePoint(room()->part(covered)).has_value()) << covered;
  }
  EXPECT_TRUE(player().reachablePoint(room()->part("btnPause")).has_value());
  const int clicks = starts(S::SOUND_CLICK);
  player().tapAt(where("btnNextTS"));
  EXPECT_EQ(starts(S::SOUND_CLICK), clicks) << "Next waits for the panel to rest";
  tickUntilLabel("taskUp", "end", 30);
  player().tap("btnNextTS");
  EXPECT_EQ(starts(S::SOUND_COINS), 1);
  player().tap("btnNextTS");
  EXPECT_EQ(starts(S::SOUND_CLICK), clicks + 2);
  player().tapAt(where("backToScreen"));
  EXPECT_NE(dynamic_cast<Step6_Lumora*>(room()), nullptr) << "the coin's flight ignores the exit";
  player().tick(kFlightTicks);
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(clip("taskUp").currentFrame(), 1);
  EXPECT_TRUE(player().reachablePoint(room()->part("backToScreen")).has_value());

  // Back to the menu once more: the laugh and the panel again, and one more coin.
  openKind(kFoundation);
  putOn(kFoundation, 2);
  EXPECT_EQ(label("backToScreen"), "normal");
  done();
  untilLaughEnds();
  tickUntilLabel("taskUp", "end", 30);
  player().tap("btnNextTS");
  player().tick(kFlightTicks);
  EXPECT_EQ(state().taskupStar, stars + 2);
}

TEST_F(MakeupRulesTest, APausePressedWhileCarryingOnlyHidesTheHandCursor) {
  enter();
  untilMenu();
  openKind(kFoundation);
  player().tap(button(5));
  player().tap("btnPause");
  EXPECT_FALSE(state().Paused);
  EXPECT_EQ(room()->part("bigHand").x(), -500);
  EXPECT_FALSE(room()->part("bigHand").visible());
  player().tap("hitGaalPlace");
  EXPECT_TRUE(room()->part("bigHand").visible()) << "the hand is back with the drop";
  // Paused, her animation plays on while the clock stands.
  player().tap("btnPause");
  ASSERT_TRUE(state().Paused);
  const std::string clock = text("txtTime");
  tickUntilLabel("zorie", "normal", 80);
  EXPECT_EQ(text("txtTime"), clock);
  EXPECT_EQ(state().babyFoundationL, shade(kFoundation, 5));
}

struct CarriedAtTimeOut {
  MakeupKindIndex kind;
  bool stored;  // its shade is written already
};

class MakeupTimeOutTest : public MakeupRulesTest,
                          public ::testing::WithParamInterface<CarriedAtTimeOut> {};

TEST_P(MakeupTimeOutTest, TheClockRunningOutWhileAToolIsCarriedLosesAtOnce) {
  const CarriedAtTimeOut c = GetParam();
  enter({.seconds = 3, .score = 900});
  untilMenu();
  openKind(c.kind);
  player().tap(button(6));
  ASSERT_TRUE(carrying());
  tickUntil([&] { return room() == nullptr; }, 80, "the time-out");
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().scoreGame, 900);
  EXPECT_EQ(state().*kind(c.kind).look, c.stored ? shade(c.kind, 6) : "normal");
}

INSTANTIATE_TEST_SUITE_P(Tools, MakeupTimeOutTest,
                         ::testing::Values(CarriedAtTimeOut{kLipstick, true},
                                           CarriedAtTimeOut{kEyeLashes, false}),
                         [](const auto& param) {
                           return std::string(param.param.stored ? "Lipstick" : "Lashes");
                         });

// The praise's stars have shown when the clock runs out: the lose screen leaves them as they are.
TEST_F(MakeupRulesTest, TheClockRunningOutAfterThePraiseLeavesItsStarsShown) {
  untilLaugh({.score = 900});
  untilLaughEnds();
  tickUntil([&] { return state().starFlag; }, 120, "the praise's stars");
  makeup().levelTime = 1;
  tickUntil([&] { return room() == nullptr; }, 30, "the time-out");
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_TRUE(state().starFlag);
  EXPECT_EQ(state().scoreGame, 900 + 500) << "four kinds and Done, handed on";
}

}  // namespace
}  // namespace lumora::test
