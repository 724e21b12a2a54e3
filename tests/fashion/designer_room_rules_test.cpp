// The atelier's turns that a child can take off the story's path: presses that meet no wish,
// the moods of both characters while they wait, the pause button, and the clock running out.
#include <memory>

#include "designer_room_fixture.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kMoodStep = 50;

// Everything a stray press could change.
struct Snapshot {
  int score;
  int bar;
  std::string zorie;
  std::string zorie1;
  std::string designer;
  int drops;
};

class DesignerRoomRulesTest : public DesignerRoomTest {
 protected:
  [[nodiscard]] Snapshot snapshot() const {
    return {atelier().gameScore, barFrame(),        label("zorie"),
            label("zorie1"),     label("designer"), starts(S::SOUND_DROP)};
  }
  void expectUnchanged(const Snapshot& was, const std::string& what) const {
    const Snapshot now = snapshot();
    EXPECT_EQ(now.score, was.score) << what;
    EXPECT_EQ(now.bar, was.bar) << what;
    EXPECT_EQ(now.zorie, was.zorie) << what;
    EXPECT_EQ(now.zorie1, was.zorie1) << what;
    EXPECT_EQ(now.designer, was.designer) << what;
    EXPECT_EQ(now.drops, was.drops) << what;
  }
};

TEST_F(DesignerRoomRulesTest, ACarriedCopyIsPutDownOnlyInThePlaceOfItsWish) {
  enter(kRoom, {});
  // Her wish is asked, but its bubble is still on its way: a press on her does nothing.
  tickUntil([&] { return atelier().nextActionH == "wantBack"; }, 100, "the wish to turn round");
  player().tap("zorie");
  EXPECT_FALSE(carrying());
  tickUntilWish("wantBack");
  player().tap("zorie");
  ASSERT_TRUE(carrying());
  EXPECT_EQ(label("hand1"), "zorie1PlaceLbl");

  // Carried, she stays on the finger wherever else she is pressed down, even on the designer,
  // on her other place or on the pause button; none of these pauses or picks anything up.
  const Snapshot was = snapshot();
  for (const Point p : {kByTheRack, middleOf("designer"), Point{200, 420}, kPauseButton}) {
    player().tapAt(p);
    EXPECT_TRUE(carrying()) << p.x << ", " << p.y;
    EXPECT_EQ(atelier().dragObject.get(), &clip("DZorie"));
  }
  expectUnchanged(was, "a miss");
  EXPECT_FALSE(state().Paused);
  EXPECT_FALSE(room()->part("bigHand").visible());
  tapWithin("hitZorie1Place");
  EXPECT_FALSE(carrying());
  EXPECT_EQ(atelier().gameScore, was.score + 100);

  // The designer, carried, is not put down on Zorie's place.
  tickUntilWish("wantFront", 200);
  player().tap("zorie1");
  tapWithin("hitZoriePlace");
  tickUntil([&] { return designerWishRests("wantZorie"); }, 100, "the designer's wish");
  player().tap("designer");
  ASSERT_EQ(atelier().dragObject.get(), &clip("DDesigner"));
  EXPECT_EQ(label("hand1"), "desPlaceLbl");
  const Snapshot carried = snapshot();
  player().tapAt({200, 300});  // in her place, not his
  EXPECT_TRUE(carrying());
  expectUnchanged(carried, "the designer on her place");
  tapWithin("hitDesPlace");
  EXPECT_FALSE(carrying());
  EXPECT_EQ(label("designer"), "measurment");
}

TEST_F(DesignerRoomRulesTest, TheBackViewWorsensEveryFiftyTicksAndTheDesignerTurnsTenseOnce) {
  enter(kRoom, {});
  untilWantFront();
  struct Step {
    const char* label;
    int sound;
  };
  const Step steps[] = {{"watch1", S::SOUND_WATCH},
                        {"tense1", S::SOUND_TENSED},
                        {"sobbing1", S::SOUND_SOB},
                        {"tense1", S::SOUND_TENSED}};
  std::string shown = label("zorie1");
  EXPECT_EQ(shown, "normal1");
  player().tick(1);  // the clock counts from the tick after her bubble came to rest
  for (const Step& s : steps) {
    const int before = starts(s.sound);
    player().tick(kMoodStep - 1);
    EXPECT_EQ(label("zorie1"), shown) << "too early for " << s.label;
    player().tick(1);
    EXPECT_EQ(label("zorie1"), s.label);
    EXPECT_EQ(starts(s.sound), before + 1) << s.label;
    shown = s.label;
  }
  EXPECT_FALSE(sounding(S::SOUND_WATCH)) << "the watching sound ends with the watching";
  // Upset as she is, she is still carried back.
  player().tap("zorie1");
  tapWithin("hitZoriePlace");
  EXPECT_EQ(label("zorie"), "normal");
  player().tick(1);
  EXPECT_FALSE(sounding(S::SOUND_SOB));
  EXPECT_FALSE(sounding(S::SOUND_TENSED));

  // The designer's one step: "tense" after 50 ticks of his wish, and he stays so.
  tickUntil([&] { return designerWishRests("wantZorie"); }, 100, "the designer's wish");
  player().tick(kMoodStep);
  EXPECT_EQ(label("designer"), "normal");
  player().tick(1);
  EXPECT_EQ(label("designer"), "tense");
  player().tick(3 * kMoodStep);
  EXPECT_EQ(label("designer"), "tense");
  EXPECT_EQ(label("zorie"), "normal") << "her own clock is stopped while his wish waits";
  player().tap("designer");
  EXPECT_TRUE(carrying());
}

TEST_F(DesignerRoomRulesTest, ThePauseButtonPausesWithItsPressedFaceAndTheDelayWaits) {
  enter(kRoom, {});
  player().tick(4);
  player().tapAt(kPauseButton);
  EXPECT_TRUE(state().Paused);
  EXPECT_TRUE(state().pauseFlag);
  EXPECT_EQ(clip("btnPause").currentFrame(), 2);
  EXPECT_EQ(room()->part("bigHand").x(), -500);
  player().tick(20);
  EXPECT_EQ(label("zorie"), "normal") << "paused ticks do not count to the first action";
  root().unpauseGame();
  player().tick(1);
  EXPECT_EQ(clip("btnPause").currentFrame(), 1);
  player().tick(5);
  EXPECT_EQ(label("zorie"), "lookAtDes");
}

// The clock's last second: 25 ticks, then the lose screen with only the score handed on.
struct TimeOut {
  const char* name;
  bool carried;
  int seconds;
};

class DesignerRoomTimeOutTest : public DesignerRoomRulesTest,
                                public ::testing::WithParamInterface<TimeOut> {};

TEST_P(DesignerRoomTimeOutTest, TheLastSecondLastsTwentyFiveTicksThenTheGameIsLost) {
  const TimeOut& t = GetParam();
  enter(kRoom, {t.seconds, 30, 900});
  if (t.carried) {
    tickUntilWish("wantBack");
    player().tap("zorie");
    ASSERT_TRUE(carrying());
  }
  const std::shared_ptr<DisplayObject> atelierHeld = room()->self();
  const std::shared_ptr<DisplayObject> copy = clip("DZorie").self();
  tickUntil([&] { return atelier().levelTime == 1 && atelier().tempTime == 0; }, 100,
            "the last second");
  player().tick(24);
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(text("txtTime"), "00:01");
  player().tick(1);
  EXPECT_EQ(room(), nullptr);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().scoreGame, 900);
  EXPECT_EQ(state().lTime, t.seconds) << "the clock and the bar keep what the room was handed";
  EXPECT_EQ(state().barFrame, 30);
  const auto& dropped = static_cast<const Step7_Lumora&>(*atelierHeld);
  EXPECT_TRUE(dropped.endGame);
  EXPECT_EQ(dropped.levelTime, 0);
  if (t.carried) {
    EXPECT_EQ(copy->x(), -300);
    EXPECT_FALSE(dropped.canPick);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignerRoomTimeOutTest,
                         ::testing::Values(TimeOut{"WithNothingCarried", false, 1},
                                           TimeOut{"WithZorieCarried", true, 5}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace lumora::test
