// The cutting played by pointer on the real art: the scissors taken from the table, eight cuts
// from glowing point to glowing point round the dress, the outline fading, the thumbs-up and the
// jump to the stitching with the chapter's clock, bar and score.
#include "cutting_fixture.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kSecond = 25;  // ticks
constexpr int kThumbsLimit = 40;
constexpr int kJumpLimit = 30;

// Where each cut's stretch starts on the shared timeline of the scissors and the cloth.
constexpr std::array<int, Step10_Lumora::kCuts> kStretchFrom{2, 12, 20, 26, 36, 42, 50, 61};

TEST_F(CuttingTest, EightCutsRoundTheDressFreeItThenTheThumbsUpJumpsToTheStitching) {
  const HandOver in{300, 24, 1100};
  enterFromTheIroning(in, "GreenDress");
  EXPECT_EQ(cutting().levelTime, in.seconds);
  EXPECT_EQ(text("txtTime"), "05:00");
  EXPECT_EQ(barFrame(), in.bar);
  EXPECT_EQ(clip("gameBar").totalFrames(), kBarFrames);
  EXPECT_EQ(text("scoreText"), std::to_string(in.score));
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 0) << "the room before restarts the track";
  for (const char* piece : {"dressPiece", "clothLeft", "clothRight"}) {
    EXPECT_EQ(label(piece), "GreenDress") << piece;
  }
  for (const char* resting : {"scissorMain", "arrowAnim", "tapHand1"}) {
    EXPECT_EQ(label(resting), "blank") << resting;
  }
  EXPECT_EQ(clip("clothMc").currentFrame(), 1);
  EXPECT_TRUE(litPoints().empty());
  EXPECT_TRUE(hiddenPoints().empty());
  picture("start");

  // The scissors answer from the 7th tick on.
  player().tick(kFirstAction - 1);
  player().tapAt(middleOf("scissor"));
  EXPECT_FALSE(carrying());
  player().tick(1);
  pickUpScissors();
  EXPECT_EQ(cutting().dragObject->name(), "Dscissor");
  EXPECT_FALSE(room()->part("scissor").visible());
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_FALSE(room()->part("btnPause").mouseEnabled());
  EXPECT_EQ(litPoints(), std::vector<std::string>{"pointOne"});
  EXPECT_EQ(clip("arrowAnim").currentFrame(), 2);
  EXPECT_EQ(cutting().gameScore, in.score) << "the pick-up scores nothing";
  player().tick(3);
  picture("carried");

  for (int cut = 0; cut < Step10_Lumora::kCuts; ++cut) {
    SCOPED_TRACE("cut " + std::to_string(cut + 1));
    const std::string start = kCutStarts[cut];
    const std::string end = endOf(cut);
    ASSERT_TRUE(carrying());
    EXPECT_EQ(litPoints(), std::vector<std::string>{start});
    EXPECT_TRUE(room()->part(start).visible());
    EXPECT_TRUE(room()->part(end).visible()) << "the end point waits, unlit";
    // The end point answers nothing while the start is lit.
    tapWithin(end);
    EXPECT_TRUE(carrying());
    EXPECT_EQ(litPoints(), std::vector<std::string>{start});
    EXPECT_EQ(cutting().gameScore, in.score + cut * 100);

    // A press on the lit point hands the glow on; the release makes the cut.
    const Point on = middleOf(start);
    player().press(on);
    EXPECT_EQ(litPoints(), std::vector<std::string>{end});
    EXPECT_TRUE(carrying());
    if (cut % 2 == 1) player().moveTo({150, 520});  // the way to the release does not matter
    player().release(cut % 2 == 1 ? Point{150, 520} : on);
    EXPECT_FALSE(carrying());
    EXPECT_NEAR(room()->part("Dscissor").x(), -300, 1e-9);
    EXPECT_EQ(cutting().gameScore, in.score + (cut + 1) * 100);
    EXPECT_EQ(barFrame(), in.bar + (cut + 1) * 2);
    EXPECT_TRUE(litPoints().empty());
    EXPECT_FALSE(room()->part(start).visible());
    EXPECT_EQ(clip("scissorMain").currentFrame(), kStretchFrom[cut]);
    EXPECT_EQ(clip("clothMc").currentFrame(), kStretchFrom[cut]);
    EXPECT_EQ(label("arrowAnim"), "blank");
    EXPECT_EQ(starts(S::SOUND_SCISSORLOOP), cut + 1);
    EXPECT_TRUE(sounding(S::SOUND_SCISSORLOOP));
    // While the stretch plays, presses do nothing.
    player().tick(2);
    tapWithin(end);
    EXPECT_FALSE(carrying());
    if (cut == 3) picture("cutting");
    untilCutPlayed(cut + 1);
    EXPECT_FALSE(sounding(S::SOUND_SCISSORLOOP));
    EXPECT_EQ(cutting().gameScore, in.score + (cut + 1) * 100);
  }

  // The dress lies free: no point is left, the scissors lie on the table for good, the clock
  // has stopped where the eighth cut ended, and the outline fades for a second.
  EXPECT_TRUE(litPoints().empty());
  EXPECT_EQ(hiddenPoints().size(), kCutStarts.size());
  EXPECT_FALSE(carrying());
  EXPECT_TRUE(room()->part("scissor").visible());
  EXPECT_FALSE(room()->part("scissor").mouseEnabled());
  EXPECT_EQ(cutting().gameScore, in.score + 800);
  EXPECT_EQ(barFrame(), in.bar + 16);
  EXPECT_TRUE(cutting().isTimeStop10);
  EXPECT_EQ(starts(S::SOUND_SWISHHAND), 1);
  const int left = cutting().levelTime;
  const std::string clock = text("txtTime");
  player().tapAt(middleOf("scissor"));
  EXPECT_FALSE(carrying());
  player().tick(kSecond / 2);
  EXPECT_GT(room()->part("cuttingDress").alpha(), 0);
  EXPECT_LT(room()->part("cuttingDress").alpha(), 1);
  picture("fading");
  int fade = kSecond / 2;
  tickUntil(
      [&] {
        if (label("zorie") == "ThumbsAnim") return true;
        ++fade;
        return false;
      },
      kThumbsLimit, "the thumbs-up");
  EXPECT_EQ(fade, kSecond) << "the outline fades over one second";
  EXPECT_EQ(room()->part("cuttingDress").alpha(), 0);
  EXPECT_EQ(text("txtTime"), clock) << "the clock stands still through the fade";
  picture("thumbsUp");
  tickUntil([&] { return standIn() != nullptr; }, kJumpLimit, "the jump to the stitching");
  EXPECT_EQ(starts(S::SOUND_GOODWORK), 1);
  EXPECT_EQ(state().currentLevel, 11);
  EXPECT_EQ(state().lTime, left);
  EXPECT_EQ(standIn()->lTimeAtBuild, left);
  EXPECT_EQ(state().barFrame, in.bar + 16);
  EXPECT_EQ(state().scoreGame, in.score + 800);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 1);
}

}  // namespace
}  // namespace lumora::test
