// The stitching played by pointer on the real art: three swipes sew the seam; or Start runs the
// machine, the keys steer the cloth along the bend, an unsteered run leaves the line and Retry
// begins it again; the swipe's rules; a time-out during the thumbs-up.
#include <iostream>

#include "stitching_fixture.h"

namespace lumora::test {
namespace {

constexpr int kSecond = 25;  // ticks
constexpr int kPoints = 100;
constexpr int kBarStep = 2;

TEST_F(StitchingTest, ThreeSwipesSewTheSeamWithoutStartAndJumpToTheDressing) {
  const HandOver in{300, 22, 1000};
  enterFromTheCutting(in, "PinkDress");
  const auto entered = game().runtime.tick();
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 0) << "the room before restarts the track";
  EXPECT_EQ(label("cardIn"), "PinkDress");
  EXPECT_EQ(frameOf("cardMc"), 1);
  EXPECT_EQ(label("boardMc"), "idle");
  EXPECT_EQ(label("arrHit2"), "blank");
  EXPECT_EQ(label("retryMc"), "blank");
  EXPECT_EQ(frameOf("niddleMc"), 1);
  EXPECT_FALSE(pressable("btnPause"));
  for (const char* key : {"btnFrwd", "btnPrev"}) {
    EXPECT_FALSE(pressable(key)) << key;
    EXPECT_DOUBLE_EQ(room()->part(key).alpha(), 0.5) << key;
  }
  EXPECT_EQ(barFrame(), in.bar);
  EXPECT_EQ(clip("gameBar").currentLabel(), "") << "no label in the chapter's bar";
  EXPECT_EQ(static_cast<int>(library_->symbol("HubProgressBar")->frameCount), kBarFrames);
  picture("entry");

  // Before the first action neither Start nor a swipe does anything (the press catcher lies
  // over the room until the first tick lets presses through).
  player().tick(1);
  player().tap("startSelect");
  swipe();
  player().tick(kFirstAction - 3);
  EXPECT_EQ(frameOf("cardMc"), 1);
  EXPECT_EQ(stitching().gameScore, in.score);
  player().tick(2);
  EXPECT_TRUE(stitching().isLine);
  EXPECT_TRUE(clip("arrHit2").isPlaying());
  player().tick(7);  // the arrow has slid in
  picture("arrow");

  // Each swipe runs one stretch and scores; Start goes off for the visit with the first.
  for (int stretch = 1; stretch <= 3; ++stretch) {
    swipe();
    EXPECT_EQ(stitching().gameScore, in.score + stretch * kPoints) << stretch;
    EXPECT_EQ(barFrame(), in.bar + stretch * kBarStep) << stretch;
    EXPECT_EQ(label("arrHit2"), "blank");
    EXPECT_EQ(label("boardMc"), "anim");
    EXPECT_FALSE(pressable("startSelect"));
    EXPECT_EQ(startFace().currentFrame(), 2);
    EXPECT_FALSE(stitching().isEnterCheck) << "a swiped run is not watched";
    player().tick(1);
    EXPECT_TRUE(clip("niddleMc").isPlaying());
    if (stretch == 2) picture("stitching");
    if (stretch == 3) break;
    untilTheClothWaits();
    EXPECT_EQ(frameOf("cardMc"), stretch == 1 ? 53 : 107);
    EXPECT_TRUE(stitching().isLine);
    EXPECT_EQ(frameOf("niddleMc"), 1);
    EXPECT_FALSE(pressable("btnFrwd")) << "no steering without Start";
  }
  EXPECT_GE(starts(S::SOUND_STITCHING), 20) << "one stitch sound a needle loop";

  // The end of the seam scores; the clock runs on through the thumbs-up.
  tickUntilLabel("zorie", "ThumbsAnim", kStretchLimit);
  EXPECT_EQ(frameOf("cardMc"), kSeamEnd);
  EXPECT_EQ(stitching().gameScore, in.score + 4 * kPoints);
  EXPECT_EQ(barFrame(), in.bar + 4 * kBarStep);
  EXPECT_FALSE(stitching().isTimeStop11);
  EXPECT_EQ(frameOf("niddleMc"), 1);
  player().tapAt(middleOf("startSelect"));
  EXPECT_EQ(stitching().gameScore, in.score + 4 * kPoints) << "no press acts after the seam";
  picture("thumbsUp");
  untilTheJump();
  const auto played = game().runtime.tick() - entered;
  std::cout << "[ stitched ] three swipes: " << played << " ticks, "
            << static_cast<double>(played) / kSecond << " s\n";
  EXPECT_EQ(starts(S::SOUND_GOODWORK), 1);
  EXPECT_EQ(state().currentLevel, 12);
  EXPECT_EQ(state().scoreGame, in.score + 4 * kPoints);
  EXPECT_EQ(state().barFrame, in.bar + 4 * kBarStep);
  EXPECT_EQ(standIn()->lTimeAtBuild, state().lTime);
  EXPECT_LT(state().lTime, in.seconds - 6) << "the clock ran all through the room";
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 1);
}

// Start, then no key: the line bends away in the second stretch and the needle leaves it; Retry
// puts the cloth back; a second unsteered run fails again; then one press down follows the bend
// to the end. Start and Retry score only the first time, and both click every time.
TEST_F(StitchingTest, StartWithSteeringFollowsTheBendAnUnsteeredRunLeavesItAndRetryRecovers) {
  const HandOver in{300, 22, 1000};
  enterFromTheCutting(in, "GreenDress");
  const auto entered = game().runtime.tick();
  untilFirstAction();
  int score = in.score;
  int clicks = 0;

  const auto failedRun = [&](int run) {
    player().tap("startSelect");
    EXPECT_EQ(starts(S::SOUND_SELECTION), ++clicks);
    if (run == 1) score += kPoints;
    EXPECT_EQ(stitching().gameScore, score) << "run " << run;
    EXPECT_TRUE(stitching().isEnterCheck);
    EXPECT_EQ(label("boardMc"), "anim");
    EXPECT_FALSE(pressable("startSelect"));
    EXPECT_TRUE(pressable("btnFrwd"));
    EXPECT_DOUBLE_EQ(room()->part("btnPrev").alpha(), 1);
    untilTheClothWaits();
    ASSERT_EQ(frameOf("cardMc"), 53) << "the first stretch stays on the line";
    EXPECT_EQ(label("retryMc"), "blank");
    swipe();  // each later stretch begins with a swipe
    score += kPoints;
    untilRetryIsUp();
    const int stoppedAt = frameOf("cardMc");
    std::cout << "[ stitched ] run " << run << " left the line at the feed's frame " << stoppedAt
              << "\n";
    EXPECT_GT(stoppedAt, 53);
    EXPECT_LT(stoppedAt, 80) << "the bend leaves the band early in the second stretch";
    EXPECT_FALSE(stitching().isEnterCheck);
    EXPECT_EQ(frameOf("niddleMc"), 1);
    EXPECT_FALSE(pressable("btnPrev"));
    EXPECT_DOUBLE_EQ(room()->part("btnPrev").alpha(), 0.5);
    EXPECT_FALSE(pressable("retryMc")) << "Retry takes presses once it has come up";
    tickUntil([&] { return pressable("retryMc"); }, 10, "Retry up");
    if (run == 1) picture("offTheLine");
    EXPECT_EQ(frameOf("retryMc"), 6);
    player().tick(5);
    EXPECT_EQ(frameOf("cardMc"), stoppedAt) << "the cloth stands where it left the line";
    EXPECT_EQ(starts(S::SOUND_SWISHHAND), run);
    EXPECT_EQ(starts(S::SOUND_RETRY), run);
    player().tap("retryMc");
    EXPECT_EQ(starts(S::SOUND_SELECTION), ++clicks);
    if (run == 1) score += kPoints;
    EXPECT_EQ(stitching().gameScore, score) << "run " << run;
    EXPECT_EQ(frameOf("cardMc"), 1);
    EXPECT_DOUBLE_EQ(room()->part("cardMc").x(), stitching().prevX);
    EXPECT_EQ(label("retryMc"), "blank");
    EXPECT_TRUE(pressable("startSelect"));
    EXPECT_EQ(startFace().currentFrame(), 1);
    EXPECT_FALSE(pressable("btnFrwd")) << "the keys wait for the next Start";
    EXPECT_EQ(label("arrHit2"), "blank");
  };
  failedRun(1);
  failedRun(2);

  // One press down, early in the run, keeps the needle on the line through the bend.
  player().tap("startSelect");
  EXPECT_EQ(starts(S::SOUND_SELECTION), ++clicks);
  EXPECT_EQ(stitching().gameScore, score) << "the third Start does not score";
  player().tick(3);
  player().tap("btnPrev");
  EXPECT_EQ(starts(S::SOUND_SELECTION), ++clicks);
  EXPECT_DOUBLE_EQ(room()->part("cardMc").x(), -10);
  picture("steered");
  for (int stretch = 1; stretch <= 2; ++stretch) {
    untilTheClothWaits();
    EXPECT_EQ(frameOf("cardMc"), stretch == 1 ? 53 : 107);
    swipe();
    score += kPoints;
  }
  tickUntilLabel("zorie", "ThumbsAnim", kStretchLimit);
  score += kPoints;
  EXPECT_EQ(label("retryMc"), "blank") << "the steered run never left the line";
  EXPECT_EQ(stitching().gameScore, score);
  EXPECT_EQ(score, in.score + 7 * kPoints) << "Start, Retry, 4 swipes and the end";
  EXPECT_FALSE(pressable("btnFrwd"));
  untilTheJump();
  const auto played = game().runtime.tick() - entered;
  std::cout << "[ stitched ] Start, two failures, Retry: " << played << " ticks, "
            << static_cast<double>(played) / kSecond << " s\n";
  EXPECT_EQ(state().scoreGame, score);
  EXPECT_EQ(state().barFrame, in.bar + 7 * kBarStep);
  EXPECT_EQ(state().currentLevel, 12);
}

// Start while the arrow is armed, then a swipe during the first stretch: it scores and hides the
// arrow, the cloth runs on, and the arrow comes back at the stretch's end. Steering while the
// cloth waits moves it, and presses up away from the bend take the needle off the line there and
// then.
TEST_F(StitchingTest, ASwipeDuringAStartRunScoresAndSteeringWhileTheClothWaitsIsWatched) {
  const HandOver in{300, 22, 1000};
  enterFromTheCutting(in);
  untilFirstAction();
  player().tap("startSelect");
  player().tick(10);
  const int frame = frameOf("cardMc");
  swipe();
  EXPECT_EQ(stitching().gameScore, in.score + 2 * kPoints);
  EXPECT_EQ(label("arrHit2"), "blank");
  player().tick(1);
  EXPECT_EQ(frameOf("cardMc"), frame + 1) << "the cloth keeps running";
  untilTheClothWaits();
  EXPECT_EQ(frameOf("cardMc"), 53);
  EXPECT_TRUE(stitching().isLine);
  player().tap("btnPrev");
  player().tick(2);
  EXPECT_EQ(label("retryMc"), "blank") << "down, towards the bend: still on the line";
  player().tap("btnFrwd");
  player().tap("btnFrwd");
  EXPECT_DOUBLE_EQ(room()->part("cardMc").x(), 10);
  player().tick(1);
  EXPECT_EQ(label("retryMc"), "retryUp");
  EXPECT_EQ(frameOf("cardMc"), 53);
  // Off the line the keys take no presses, and while Retry is up a key does nothing.
  EXPECT_FALSE(pressable("btnFrwd"));
  player().tapAt(middleOf("btnFrwd"));
  EXPECT_DOUBLE_EQ(room()->part("cardMc").x(), 10);
  // The arrow is still armed: a swipe runs the next stretch unwatched, Retry staying up.
  tickUntil([&] { return pressable("retryMc"); }, 10, "Retry up");
  swipe();
  untilTheClothWaits();
  EXPECT_EQ(frameOf("cardMc"), 107);
  EXPECT_TRUE(pressable("retryMc"));
  player().tap("retryMc");
  EXPECT_EQ(frameOf("cardMc"), 1);
  EXPECT_DOUBLE_EQ(room()->part("cardMc").x(), 0) << "back where Start found it";
}

// The needle is watched also behind the pause screen, which holds the clock but not the feed:
// a run steered away from the bend leaves the line while the game is paused.
TEST_F(StitchingTest, TheNeedleLeavesTheLineBehindThePauseScreenOnAHeldClock) {
  enterFromTheCutting();
  untilFirstAction();
  player().tap("startSelect");
  player().tap("btnFrwd");
  game().runtime.stage().deactivate();
  ASSERT_TRUE(state().Paused);
  const int seconds = stitching().levelTime;
  untilRetryIsUp();
  EXPECT_TRUE(state().Paused);
  EXPECT_LT(frameOf("cardMc"), 53);
  tickUntil([&] { return pressable("retryMc"); }, 10, "Retry up");
  player().tick(2 * kSecond);
  EXPECT_EQ(stitching().levelTime, seconds) << "the clock holds while paused";
  root().unpauseGame();
  player().tick(1);
  player().tap("retryMc");
  EXPECT_EQ(frameOf("cardMc"), 1);
  EXPECT_TRUE(pressable("startSelect"));
}

// What a drag across the arrow must do to count: cross its first step with the button held;
// the later steps count only after the earlier ones.
TEST_F(StitchingTest, ASwipeCountsOnceItHasCrossedTheFirstStepWithTheButtonHeld) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> steps;
    bool held;
    bool counts;
  };
  const Case cases[] = {
      {"the whole arrow", {"hitA1", "hitA2", "hitA3", "hitA4"}, true, true},
      {"the first step alone", {"hitA1"}, true, true},
      {"every step but the first", {"hitA2", "hitA3", "hitA4"}, true, false},
      {"the whole arrow, backwards", {"hitA4", "hitA3", "hitA2", "hitA1"}, true, true},
      {"the whole arrow with no button held", {"hitA1", "hitA2", "hitA3", "hitA4"}, false, false},
  };
  for (const Case& c : cases) {
    enterFromTheCutting();
    untilFirstAction();
    const int score = stitching().gameScore;
    if (c.held) {
      drag(c.steps);
    } else {
      for (const char* step : c.steps) player().moveTo(middleOf(step));
      player().tapAt(middleOf("hitA4"));
    }
    EXPECT_EQ(stitching().gameScore, score + (c.counts ? kPoints : 0)) << c.what;
    EXPECT_EQ(clip("cardMc").isPlaying(), c.counts) << c.what;
    EXPECT_EQ(label("arrHit2"), c.counts ? "blank" : "swipe") << c.what;
  }
  // The steps are flagged in order only: backwards, only the first step was.
  enterFromTheCutting();
  untilFirstAction();
  const Point last = middleOf("hitA1");
  player().moveTo(middleOf("hitA4"));
  player().press(middleOf("hitA4"));
  for (const char* step : {"hitA3", "hitA2", "hitA1"}) player().moveTo(middleOf(step));
  EXPECT_TRUE(stitching().h1);
  EXPECT_FALSE(stitching().h2 || stitching().h3 || stitching().h4);
  player().release(last);
}

// The clock runs through the thumbs-up: running out there shows the lose screen, no jump.
TEST_F(StitchingTest, TheClockRunningOutDuringTheThumbsUpLosesWithoutAJump) {
  const HandOver in{30, 22, 1000};
  enterFromTheCutting(in);
  untilFirstAction();
  for (int stretch = 1; stretch <= 2; ++stretch) {
    swipe();
    untilTheClothWaits();
  }
  // About 60 ticks left when the last stretch starts: it takes 52, the thumbs-up 19 more.
  tickUntil([&] { return stitching().levelTime == 3 && stitching().tempTime == 15; },
            in.seconds * kSecond, "three seconds left");
  swipe();
  const auto zorie = clip("zorie").shared_from_this();
  std::string atTheEnd;
  tickUntil(
      [&] {
        if (root().GameState == "lose") return true;
        atTheEnd = dynamic_cast<Clip&>(*zorie).currentLabel();
        return false;
      },
      kStretchLimit + kThumbsLimit, "the time-out");
  EXPECT_EQ(atTheEnd, "ThumbsAnim");
  EXPECT_EQ(standIn(), nullptr);
  EXPECT_NE(state().currentLevel, 12);
  EXPECT_EQ(state().scoreGame, in.score + 4 * kPoints);
  EXPECT_EQ(state().lTime, in.seconds) << "a time-out hands on the score alone";
  EXPECT_EQ(state().barFrame, in.bar);
  EXPECT_EQ(starts(S::SOUND_GOODWORK), 1);
}

}  // namespace
}  // namespace lumora::test
