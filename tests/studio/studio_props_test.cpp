// The nine props, one row each, played by pointer in a first visit: given (or tapped), her play
// with its own sounds, the pose she keeps, the one flag set, the waiting clock back on, and the
// pose she shows again when the photo shoot's Back brings her back to the studio.
#include "studio_fixture.h"

namespace lumora::test {
namespace {

struct Heard {
  int sound = -1;  // -1: none
  int starts = 0;  // times it started during the play
  int atGive = 0;  // of which at the give itself
};

struct PropPlay {
  StudioPropIndex prop;
  Heard first;
  Heard second;
  bool loopEndsWithPlay;  // the first sound is stopped again by the end of the play
};

using S = SoundController_Lumora;
const PropPlay kPlays[] = {
    {kTrumpet, {S::SOUND_TRUMPET, 3, 0}, {}, true},
    {kViolin, {S::SOUND_VIOLINELOOP, 1, 0}, {}, true},
    {kBalloon, {S::SOUND_SUPRISEONE, 1, 0}, {}, false},
    {kCap, {S::SOUND_ZORIENEWLAUGH, 1, 0}, {}, false},
    {kUmbrella, {S::SOUND_ZORIENEWLAUGH, 1, 0}, {}, false},
    {kFrame, {S::SOUND_ZORIENEWLAUGH, 1, 0}, {}, false},
    {kTeddy, {S::SOUND_ZORIENEWLAUGH, 3, 0}, {S::SOUND_TOYSQ, 3, 0}, false},
    {kPinwheel, {S::SOUND_SUPRISEONE, 1, 1}, {}, false},
    {kBubbles, {S::SOUND_LAUGH, 1, 0}, {S::SOUND_BUBBLELOOP, 1, 1}, true},
};

class StudioPropTest : public StudioTest, public ::testing::WithParamInterface<PropPlay> {
 protected:
  void expectHeard(const Heard& h, bool atGive) {
    if (h.sound < 0) return;
    EXPECT_EQ(starts(h.sound), atGive ? h.atGive : h.starts) << asset(h.sound);
  }
};

TEST_P(StudioPropTest, HerPlayItsSoundsAndTheRestingPoseSheKeeps) {
  const PropPlay& p = GetParam();
  const StudioProp& prop = studioProp(p.prop);
  toOpenMenu();
  const int score = studio().gameScore;
  give(p.prop);
  EXPECT_EQ(studio().gameScore, score + 100);
  EXPECT_EQ(heldFlags(), 1);
  EXPECT_TRUE(state().*prop.held);
  EXPECT_EQ(button(p.prop).currentLabel(), "blank");
  EXPECT_TRUE(studio().isWaitingH) << "no hint while she plays";
  expectHeard(p.first, true);
  expectHeard(p.second, true);
  if (p.prop == kBubbles) {
    EXPECT_EQ(label("zorie"), "normal");
    EXPECT_EQ(label("frogBubble"), "bubbleAnim");
    player().tick(15);
  }
  EXPECT_EQ(label("zorie"), prop.play);
  player().tick(6);
  picture(std::string("play-") + prop.name);

  untilRest(p.prop);
  picture(std::string("rest-") + prop.name);
  expectHeard(p.first, false);
  expectHeard(p.second, false);
  if (p.loopEndsWithPlay) {
    EXPECT_FALSE(sounding(p.first.sound)) << asset(p.first.sound);
  }
  EXPECT_FALSE(studio().isWaitingH) << "the shake hint waits again";
  EXPECT_EQ(label("frogBubble"), p.prop == kBubbles ? "bubbleAnim" : "blank");

  // Out to the photo shoot and back with its Back: she shows the same pose again.
  closeBox();
  player().tap("cameraMc");
  ASSERT_NE(photoShoot(), nullptr);
  state().currentLevel = kRoom;
  root().startLevel();
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(label("zorie"), p.prop == kBubbles ? "normal" : prop.rest);
  EXPECT_EQ(label("frogBubble"), p.prop == kBubbles ? "floating" : "blank");
}

INSTANTIATE_TEST_SUITE_P(NineProps, StudioPropTest, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<PropPlay>& row) {
                           std::string name = studioProp(row.param.prop).name;
                           std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                           return name;
                         });

}  // namespace
}  // namespace lumora::test
