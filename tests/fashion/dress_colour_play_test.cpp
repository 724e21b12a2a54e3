// The dress colours played by pointer on the real art: hovering, the choice, the thumbs-up and
// the jump to the ironing with the chapter's clock, bar and score; the time-out before a choice.
#include "dress_colour_fixture.h"
#include "scenes/template/chapter_score.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kSecond = 25;  // ticks
constexpr int kThumbsUpLimit = 40;

TEST_F(DressColourTest, AHoveredSwatchChosenScoresOnceStopsTheClockAndJumpsToTheIroning) {
  const HandOver in{300, 20, 900};
  enterFromTheAtelier(in);
  EXPECT_EQ(colours().levelTime, in.seconds);
  EXPECT_EQ(text("txtTime"), clockText(in.seconds));
  EXPECT_EQ(text("scoreText"), std::to_string(in.score));
  EXPECT_EQ(barFrame(), in.bar);
  EXPECT_EQ(clip("gameBar").totalFrames(), kBarFrames);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 1);
  EXPECT_EQ(label("zorie"), "normal");
  for (const char* swatch : kSwatches) EXPECT_EQ(frameOf(swatch), 1) << swatch;
  picture("start");

  // The clock runs while she looks at the swatches: a second of 25 ticks.
  player().tick(kSecond - 2);
  EXPECT_EQ(colours().levelTime, in.seconds);
  player().tick(1);
  EXPECT_EQ(colours().levelTime, in.seconds - 1);

  // A finger over the purple swatch lifts it, with one hover sound however it moves on it.
  const Point purple = middleOf("mcPupleDress");
  player().moveTo(purple);
  player().moveTo({purple.x + 10, purple.y + 10});
  player().moveTo({purple.x - 10, purple.y + 20});
  EXPECT_EQ(frameOf("mcPupleDress"), 2);
  EXPECT_EQ(starts(S::SOUND_MOUSEOVER), 1);
  EXPECT_TRUE(sounding(S::SOUND_MOUSEOVER));
  picture("purpleHighlighted");

  // Pressed, it is chosen and stays lifted.
  player().tapAt(purple);
  EXPECT_EQ(state().babyDressColor, "PupleDress");
  EXPECT_EQ(colours().gameScore, in.score + 100);
  EXPECT_EQ(barFrame(), in.bar + 2);
  EXPECT_EQ(starts(S::SOUND_SELECTION), 1);
  EXPECT_FALSE(room()->part("btnPause").mouseEnabled());
  EXPECT_EQ(label("zorie"), "ThumbsAnim");
  EXPECT_EQ(frameOf("mcPupleDress"), 2);

  // Nothing more counts: another swatch pressed, or the purple one left and hovered again.
  player().tap("mcGreenDress");
  player().moveTo(purple);
  EXPECT_EQ(state().babyDressColor, "PupleDress");
  EXPECT_EQ(colours().gameScore, in.score + 100);
  EXPECT_EQ(frameOf("mcPupleDress"), 2);
  EXPECT_EQ(frameOf("mcGreenDress"), 1);
  EXPECT_EQ(starts(S::SOUND_MOUSEOVER), 1);
  EXPECT_EQ(starts(S::SOUND_SELECTION), 1);
  picture("chosen");

  // The thumbs-up praises her on a stopped clock and its end jumps to the ironing.
  const int seconds = colours().levelTime;
  tickUntil([&] { return starts(S::SOUND_SUPERB) == 1; }, kThumbsUpLimit, "the praise");
  EXPECT_EQ(text("txtTime"), clockText(seconds));
  tickUntil([&] { return standIn() != nullptr; }, kThumbsUpLimit, "the jump to the ironing");
  EXPECT_EQ(state().currentLevel, 9);
  EXPECT_EQ(state().lTime, seconds);
  EXPECT_EQ(standIn()->lTimeAtBuild, seconds);
  EXPECT_EQ(state().barFrame, in.bar + 2);
  EXPECT_EQ(state().scoreGame, in.score + 100);
  EXPECT_EQ(state().babyDressColor, "PupleDress");
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 2) << "the branch's track begins again";
}

// Every swatch chosen by a touch alone, with no hover before it: the colour kept is a label of
// the dress look and of the ironing's cloth, so that both show it.
TEST_F(DressColourTest, EachSwatchTouchedKeepsItsColourForTheDressAndTheCloth) {
  const std::string looks[] = {"newdress_112", "IroningClothLook"};
  for (const char* swatch : kSwatches) {
    SCOPED_TRACE(swatch);
    enterFromTheAtelier();
    touch(swatch);
    const std::string kept = state().babyDressColor;
    EXPECT_EQ("mc" + kept, swatch);
    EXPECT_EQ(colours().gameScore, HandOver{}.score + 100);
    EXPECT_EQ(label("zorie"), "ThumbsAnim");
    for (const std::string& look : looks) {
      EXPECT_TRUE(library_->symbol(look)->hasLabel(kept)) << look;
    }
  }
}

// The swatches take a finger from the room's opening, before its first tick: a move lifts one and
// a press chooses it.
TEST_F(DressColourTest, ASwatchAnswersBeforeTheRoomsFirstTick) {
  state().babyDressColor = "normal";
  enter(kRoom, {});
  player().moveTo(middleOf("mcOrangeDress"));
  EXPECT_EQ(frameOf("mcOrangeDress"), 2);
  touch("mcOrangeDress");
  EXPECT_EQ(state().babyDressColor, "OrangeDress");
  EXPECT_EQ(label("zorie"), "ThumbsAnim");
}

TEST_F(DressColourTest, LeavingASwatchLaysItDownAndTheNextMoveLiftsItsNeighbour) {
  enterFromTheAtelier();
  player().moveTo(kOnTheWall);
  player().moveTo(middleOf("mcBlueDress"));
  EXPECT_EQ(frameOf("mcBlueDress"), 2) << "a move from the wall onto a swatch lifts it";
  EXPECT_EQ(starts(S::SOUND_MOUSEOVER), 1);

  player().moveTo(middleOf("mcGreenDress"));
  EXPECT_EQ(frameOf("mcBlueDress"), 1);
  EXPECT_EQ(frameOf("mcGreenDress"), 2);
  EXPECT_EQ(starts(S::SOUND_MOUSEOVER), 2);

  // Leaving for the wall lays the swatch down and stops the sound; the wall changes nothing.
  player().moveTo(kOnTheWall);
  EXPECT_EQ(frameOf("mcGreenDress"), 1);
  EXPECT_FALSE(sounding(S::SOUND_MOUSEOVER));
  player().moveTo({kOnTheWall.x + 40, kOnTheWall.y});
  EXPECT_EQ(starts(S::SOUND_MOUSEOVER), 2);
  for (const char* swatch : kSwatches) EXPECT_EQ(frameOf(swatch), 1) << swatch;
}

TEST_F(DressColourTest, TheClockRunningOutBeforeAChoiceLosesWithTheColourUnchosen) {
  const HandOver in{1, 20, 900};
  enterFromTheAtelier(in);
  player().tick(kSecond - 2);
  EXPECT_EQ(root().GameState, "game");
  player().tick(1);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().babyDressColor, "normal");
  EXPECT_EQ(state().scoreGame, in.score);
  EXPECT_EQ(state().lTime, in.seconds) << "a time-out hands on only the score";
  EXPECT_EQ(state().barFrame, in.bar);
}

TEST_F(DressColourTest, ASwatchChosenWithinTheLastSecondStopsTheClockBeforeItRunsOut) {
  enterFromTheAtelier({1, 20, 900});
  player().tick(kSecond - 2);
  player().tap("mcPinkDress");
  tickUntil([&] { return standIn() != nullptr; }, kThumbsUpLimit, "the jump to the ironing");
  EXPECT_EQ(state().babyDressColor, "PinkDress");
  EXPECT_EQ(state().lTime, 1);
  EXPECT_EQ(state().scoreGame, 1000);
}

}  // namespace
}  // namespace lumora::test
