// The ironing played by pointer on the real art: the film on a stopped clock, the iron picked
// up and rubbed over the four creases, the pressed cloth, the thumbs-up and the jump to the
// cutting with the chapter's clock, bar and score; the creases' counting; a time-out while
// ironing.
#include "ironing_fixture.h"
#include "scenes/template/chapter_score.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kSecond = 25;  // ticks
constexpr int kMeterStep = 5;
constexpr int kStepsPerCrease = 4;
constexpr int kEndLimit = 60;  // ticks from the last crease to the jump

TEST_F(IroningTest, TheFilmThenTheFourCreasesIronedAwayScoreOnceAndJumpToTheCutting) {
  const HandOver in{300, 22, 1000};
  enterFromTheColours(in, "GreenDress");
  EXPECT_EQ(ironing().levelTime, in.seconds);
  EXPECT_EQ(barFrame(), in.bar);
  EXPECT_EQ(text("scoreText"), std::to_string(in.score));
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 0) << "the room before restarts the track";
  EXPECT_EQ(label("tutorial"), "normal");
  EXPECT_EQ(frameOf("mcScreen"), 1);
  EXPECT_EQ(label("tapHand1"), "blank");
  EXPECT_EQ(dynamic_cast<Clip&>(*clip("shirt").find("cloth")).currentLabel(), "GreenDress");
  for (const char* crease : kCreases) EXPECT_EQ(frameOf(crease), 1) << crease;
  picture("film");

  // Tick 7: the clock stops and the film plays; the iron takes no press while it does.
  player().tick(kFirstAction - 1);
  EXPECT_EQ(frameOf("mcScreen"), 1);
  player().tick(1);
  EXPECT_TRUE(ironing().isTimeStop9);
  const std::string clock = text("txtTime");
  player().tapAt(middleOf("estriMc"));
  EXPECT_FALSE(carrying());
  int passes = 0;
  int lastFrame = frameOf("mcScreen");
  tickUntil(
      [&] {
        if (ironing().nextActionH == "wantPress") return true;
        auto* film = dynamic_cast<Clip*>(room()->find("mcScreen"));
        const int now = film != nullptr ? film->currentFrame() : lastFrame;
        if (now < lastFrame) ++passes;  // round again, or back at rest after the third
        lastFrame = now;
        return false;
      },
      kFilmLimit, "the card gone");
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(text("txtTime"), clock) << "the clock stands still throughout the film";
  EXPECT_EQ(starts(S::SOUND_SWISHHAND), 1);
  EXPECT_EQ(label("tutorial"), "blank");
  EXPECT_EQ(frameOf("tapHand1"), 2);
  EXPECT_NEAR(room()->part("tapHand1").x(), 334.25, 1e-9);
  EXPECT_NEAR(room()->part("tapHand1").y(), 110.7, 1e-9);
  picture("wantPress");

  // The clock runs again while the hand taps the iron.
  const int seconds = ironing().levelTime;
  player().tick(kSecond);
  EXPECT_EQ(ironing().levelTime, seconds - 1);

  // Picked up, the iron follows the finger; the hand goes; the pause button only hides the
  // pointer hand; moves off the cloth change nothing.
  pickUpIron();
  ASSERT_TRUE(carrying());
  EXPECT_EQ(ironing().dragObject->name(), "DestriMc");
  EXPECT_FALSE(room()->part("estriMc").visible());
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_EQ(ironing().nextActionH, "moveIron");
  EXPECT_EQ(label("tapHand1"), "blank");
  EXPECT_NEAR(room()->part("tapHand1").x(), -300, 1e-9);
  player().tapAt({760, 32});
  EXPECT_FALSE(state().Paused);
  EXPECT_TRUE(carrying());
  for (int i = 0; i < 10; ++i) player().moveTo({kOffTheCloth.x + i, kOffTheCloth.y});
  EXPECT_EQ(frameOf("progressbar"), 1);

  // Each crease goes after 8 moves inside it, the meter filling 5 frames a step.
  for (int done = 0; done < Step9_Lumora::kWrinkles - 1; ++done) {
    rub(kCreases[done], kMovesPerCrease);
    EXPECT_FALSE(room()->part(kCreases[done]).visible()) << kCreases[done];
    EXPECT_EQ(frameOf("progressbar"), 1 + (done + 1) * kStepsPerCrease * kMeterStep);
    EXPECT_EQ(ironing().gameScore, in.score);
  }
  picture("moveIron");

  // The last crease: the meter full, the iron back on its base for good, one right action.
  rub(kCreases[3], kMovesPerCrease);
  EXPECT_EQ(label("progressbar"), "end");
  EXPECT_EQ(starts(S::SOUND_ACTIVITYCOM), 1);
  EXPECT_FALSE(carrying());
  EXPECT_NEAR(room()->part("DestriMc").x(), -300, 1e-9);
  EXPECT_TRUE(room()->part("estriMc").visible());
  EXPECT_EQ(ironing().gameScore, in.score + 100);
  EXPECT_EQ(barFrame(), in.bar + 2);
  player().tapAt(middleOf("estriMc"));
  EXPECT_FALSE(carrying()) << "the iron lies in its place but cannot be picked up again";

  // The cloth is pressed; then the clock stops, the pause button goes off and she thumbs up.
  tickUntilLabel("zorie", "ThumbsAnim", 20);
  EXPECT_EQ(frameOf("shirt"), 6);
  EXPECT_FALSE(room()->part("btnPause").mouseEnabled());
  EXPECT_TRUE(ironing().isTimeStop9);
  const int left = ironing().levelTime;
  picture("thumbsUp");
  tickUntil([&] { return standIn() != nullptr; }, kEndLimit, "the jump to the cutting");
  EXPECT_EQ(starts(S::SOUND_GOODWORK), 1);
  EXPECT_EQ(state().currentLevel, 10);
  EXPECT_EQ(state().lTime, left);
  EXPECT_EQ(standIn()->lTimeAtBuild, left);
  EXPECT_EQ(state().barFrame, in.bar + 2);
  EXPECT_EQ(state().scoreGame, in.score + 100);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 1);
}

TEST_F(IroningTest, ACreaseStepsOnEverySecondMoveInsideItAlsoOverSeparatePasses) {
  enterFromTheColours();
  untilIronOffered();
  pickUpIron();
  const Point in = onlyIn("wrinkle2");
  player().moveTo(in);
  EXPECT_EQ(frameOf("wrinkle2"), 1);
  player().moveTo(kOffTheCloth);  // out and back: the move inside still counts
  player().moveTo(in);
  EXPECT_EQ(frameOf("wrinkle2"), 6);
  EXPECT_EQ(frameOf("progressbar"), 6);
  EXPECT_EQ(frameOf("wrinkle1"), 1);
  rub("wrinkle2", 5);
  EXPECT_EQ(frameOf("wrinkle2"), 16);
  EXPECT_TRUE(room()->part("wrinkle2").visible());
  rub("wrinkle2", 1);
  EXPECT_FALSE(room()->part("wrinkle2").visible());
  EXPECT_EQ(ironing().wrinkleCount, 1);
  EXPECT_EQ(ironing().rubTimer2, 0);
}

TEST_F(IroningTest, ATimeOutWhileIroningParksTheIronAndLosesWithTheScoreAlone) {
  const HandOver in{1, 22, 1000};
  enterFromTheColours(in);
  untilIronOffered();  // 6 ticks of the last second ran before the film
  pickUpIron();
  rub("wrinkle1", 2);
  // Kept, to be looked at once the lose screen has dropped the room.
  const auto carried = room()->part("DestriMc").shared_from_this();
  const auto onItsBase = room()->part("estriMc").shared_from_this();
  tickUntil([&] { return root().GameState == "lose"; }, kSecond, "the time-out");
  EXPECT_NEAR(carried->x(), -300, 1e-9);
  EXPECT_FALSE(onItsBase->visible());
  EXPECT_EQ(state().scoreGame, in.score);
  EXPECT_EQ(state().lTime, in.seconds);
  EXPECT_EQ(state().barFrame, in.bar);
}

}  // namespace
}  // namespace lumora::test
