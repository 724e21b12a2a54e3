// The glow pulse tick by tick, and the mid-level star panel's Next and coin, in the small room.
#include <sstream>
#include <utility>
#include <vector>

#include "room_fixture.h"

namespace lumora::test {
namespace {

using S = SoundController_Lumora;

// What the ball shows: "-" without a glow, else the glow's strength.
std::string glowOn(const DisplayObject& o) {
  if (o.filters().empty()) return "-";
  std::ostringstream out;
  out << o.filters().front().strength;
  return out.str();
}

TEST_F(RoomTest, TheGlowPulseFlashesAtTheFirstPeakThenOnceEvery24TicksWithTheSound) {
  startRoom();
  TestRoom& r = *room();
  r.pulse.glowSoundCnt = 2;  // as a tool menu that has just come up presets it
  r.pulse.isGlow = r.isBallGlow = true;
  r.canPick = false;
  std::string seen;
  std::vector<int> soundsAt;
  for (int tick = 1; tick <= 56; ++tick) {
    const int before = starts(S::SOUND_HIGHLIGHETDLOOP);
    player().tick();
    if (tick <= 8) seen += glowOn(part("ballMc")) + " ";
    if (starts(S::SOUND_HIGHLIGHETDLOOP) > before) soundsAt.push_back(tick);
    if (tick == 4) {
      EXPECT_TRUE(r.canPick) << "the peak allows pick-ups again";
    }
  }
  EXPECT_EQ(seen, "- - - 1.6 1.6 0.8 0.8 0 ");
  EXPECT_EQ(soundsAt, (std::vector<int>{4, 28, 52}));
}

TEST_F(RoomTest, APulseStartedMidFlashFinishesThatFlashSilentlyOnItsOwnControl) {
  startRoom();
  TestRoom& r = *room();
  r.pulse.glowSoundCnt = 2;
  r.pulse.isGlow = r.isBallGlow = true;
  player().tick(5);  // the ball taken in the middle of the flash
  r.pulse.isGlow = r.isBallGlow = false;
  GlowPulse::clearGlow(part("ballMc"));
  player().tick(30);  // no pulse: nothing moves
  EXPECT_EQ(r.pulse.glowCnt, 5);
  const int sounds = starts(S::SOUND_HIGHLIGHETDLOOP);
  r.pulse.isGlow = r.isBallGlow = true;  // the next tool offered
  player().tick();
  EXPECT_EQ(glowOn(part("ballMc")), "0.8");
  EXPECT_EQ(starts(S::SOUND_HIGHLIGHETDLOOP), sounds);
}

TEST_F(RoomTest, TheShakeHintJittersEvery50TicksFor30TicksAlsoUnderThePauseScreen) {
  TestRoom::constants.moodStep = 50;  // the later rooms' step
  startRoom();
  TestRoom& r = *room();
  DisplayObject& ball = part("ballMc");
  const Point rest{ball.x(), ball.y()};
  untilSofaWished();  // Zorie waits: the clock that would tire her drives the hint instead
  r.setShakeFunction();
  player().tick(50);
  EXPECT_FALSE(r.jitter.running());
  player().tick();  // the 51st tick of waiting
  ASSERT_TRUE(r.jitter.running());
  EXPECT_EQ(starts(S::SOUND_SHAKING), 1);
  EXPECT_EQ(r.currentZorie->currentLabel(), "normal") << "the shake hint steps no mood";
  state().Paused = true;  // the jitter runs on its own listener
  for (int tick = 1; tick < Jitter::kTicks; ++tick) {
    player().tick();
    EXPECT_GE(ball.x(), rest.x);
    EXPECT_LT(ball.x(), rest.x + Jitter::kReach);
    EXPECT_LT(ball.y(), rest.y + Jitter::kReach);
  }
  EXPECT_NE(ball.x(), rest.x) << "it moved";
  player().tick();
  EXPECT_FALSE(r.jitter.running());
  EXPECT_EQ(std::pair(ball.x(), ball.y()), std::pair(rest.x, rest.y));
  EXPECT_FALSE(sounding(audio_, asset(S::SOUND_SHAKING)));
}

class PraisePanelTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    startRoom();
    room()->callTaskUp("beautiful");
  }
  void untilPraiseAtEnd() { player().tick(kPanelFrames); }
  TestRoom& r() { return *room(); }
};

TEST_F(PraisePanelTest, NextBeforeThePanelRestsDoesNothingNotEvenAClick) {
  EXPECT_EQ(dynamic_cast<Clip*>(part("taskUp").find("scoreBox"))->currentLabel(), "beautiful");
  EXPECT_EQ(starts(S::SOUND_LEVELUP), 1);
  player().tick();  // the praise box is on the canvas from the panel's frame 2
  player().tap("btnNextTS");
  EXPECT_EQ(starts(S::SOUND_CLICK), 0);
  EXPECT_TRUE(r().isClick);
}

TEST_F(PraisePanelTest, OneNextFliesTheCoinCountsItAndLetsTheRoomGoOn) {
  untilPraiseAtEnd();
  const int stars = state().taskupStar;
  state().starFlag = true;  // the star animation's: this panel neither waits for it nor clears it
  const Point next = *player().reachablePoint(room()->part("btnNextTS"));
  player().tapAt(next);
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_EQ(starts(S::SOUND_COINS), 1) << "the coin sounds as it starts to fly";
  EXPECT_EQ(r().continuations, 0);
  player().tick(11);
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(text("starText"), std::to_string(stars + 1));
  EXPECT_EQ(part("taskUp").currentFrame(), 1);
  EXPECT_FALSE(r().isTaskUp);
  EXPECT_EQ(r().continuations, 1);
  EXPECT_TRUE(state().starFlag);
  player().tapAt(next);  // the panel has gone: Next is not there to press
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_EQ(r().continuations, 1);
}

TEST_F(PraisePanelTest, ASecondNextGoesOnAtOnceTheCoinStillLandsOnceAndOtherPressesWait) {
  untilPraiseAtEnd();
  const int stars = state().taskupStar;
  player().tap("btnNextTS");
  player().tap("btnNextTS");
  EXPECT_EQ(r().continuations, 1);
  r().isBallGlow = true;
  part("ballMc").setMouseEnabled(true);
  player().tap("ballMc");  // ignored while the coin flies
  EXPECT_EQ(r().dragObject.get(), nullptr);
  player().tick(11);
  EXPECT_EQ(r().continuations, 2);
  EXPECT_EQ(state().taskupStar, stars + 1);
}

}  // namespace
}  // namespace lumora::test
