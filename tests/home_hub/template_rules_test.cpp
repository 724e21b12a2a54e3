// The template's rules that need no room: the mood ladder, the clock text, bonus and stars, and
// the one table of effect names.
#include <gtest/gtest.h>

#include "scenes/template/chapter_score.h"
#include "scenes/template/effect_table.h"
#include "scenes/template/mood_ladder.h"
#include "shell/audio/sound_controller.h"

namespace lumora::test {
namespace {

using Kind = MoodMove::Kind;

// One row of either ladder. For a move by frame the expected label stays empty, since the step is
// relative and names no target; a row of kind None expects no effect either.
struct MoodCase {
  std::string label;
  Kind kind;
  std::string to;
  std::string effect;
};

// Started from "normal", the timed step passes "watch" and "tense", then alternates: "sobbing"
// falls back to "tense", which climbs to "sobbing" again. The "sitExp" labels move by one frame
// instead of to a label, and their last one steps back.
TEST(MoodLadder, TheTimedStepClimbsToSobbingAndSwingsBack) {
  const std::vector<MoodCase> cases = {
      {"normal", Kind::ToLabel, "watch", "watch"},
      {"watch", Kind::ToLabel, "tense", "tense"},
      {"tense", Kind::ToLabel, "sobbing", "sob"},
      {"sobbing", Kind::ToLabel, "tense", "tense"},
      {"sitExpNormal", Kind::NextFrame, "", "tense"},
      {"sitExpTense", Kind::NextFrame, "", "sob"},
      {"sitExpSobbing", Kind::PrevFrame, "", "tense"},
      {"blank", Kind::None, "", ""},
      {"normalWave", Kind::None, "", ""},  // only the exact labels step
  };
  for (const auto& c : cases) {
    const MoodMove m = moodStep(c.label);
    EXPECT_EQ(m.kind, c.kind) << c.label;
    EXPECT_EQ(m.label, c.to) << c.label;
    EXPECT_EQ(m.effect, c.effect) << c.label;
  }
}

// The jump skips "watch": from "normal" it lands on "tense" at once, where the timed step needs
// two moves. At either sobbing label it yields None, so a further wrong drop there neither moves
// her nor starts a sound.
TEST(MoodLadder, AWrongDropJumpsButNeverPastSobbing) {
  const std::vector<MoodCase> cases = {
      {"normal", Kind::ToLabel, "tense", "tense"},    {"watch", Kind::ToLabel, "tense", "tense"},
      {"tense", Kind::ToLabel, "sobbing", "sob"},     {"sobbing", Kind::None, "", ""},
      {"sitExpNormal", Kind::NextFrame, "", "tense"}, {"sitExpTense", Kind::NextFrame, "", "sob"},
      {"sitExpSobbing", Kind::None, "", ""},          {"laugh", Kind::None, "", ""},
  };
  for (const auto& c : cases) {
    const MoodMove m = moodJump(c.label);
    EXPECT_EQ(m.kind, c.kind) << c.label;
    EXPECT_EQ(m.label, c.to) << c.label;
    EXPECT_EQ(m.effect, c.effect) << c.label;
  }
}

TEST(ChapterScore, TheClockShowsMinutesAndSecondsWithLeadingZeros) {
  EXPECT_EQ(clockText(180), "03:00");
  EXPECT_EQ(clockText(59), "00:59");
  EXPECT_EQ(clockText(0), "00:00");
  EXPECT_EQ(clockText(65), "01:05");
  EXPECT_EQ(clockText(6000), "100:00");  // the minutes are not capped
}

TEST(ChapterScore, BonusAndStarsFollowTheSecondsLeft) {
  // The expected figures rest on the defaults of LevelConstants, so changing a default there means
  // reworking this table.
  const LevelConstants home;
  struct Case {
    int seconds, score, bonus, stars;
  };
  // The bonus is 5 a second: 31 s give 155. At 180 s the 900 equals the score, so it becomes 900 -
  // 80 = 820; equality already counts as reaching it. Stars turn between 31 and 30 s (3 to 2) and
  // between 16 and 15 s (2 to 1).
  for (const Case& c :
       {Case{100, 900, 500, 3}, Case{20, 900, 100, 2}, Case{10, 900, 50, 1}, Case{31, 900, 155, 3},
        Case{30, 900, 150, 2}, Case{16, 900, 80, 2}, Case{15, 900, 75, 1}, Case{0, 900, 0, 1},
        // a bonus that reaches the score is cut to the score less 80
        Case{180, 900, 820, 3}, Case{179, 895, 815, 3}}) {
    EXPECT_EQ(timeBonus(home, c.seconds, c.score), c.bonus) << c.seconds << " s, " << c.score;
    EXPECT_EQ(starsFor(home, c.seconds), c.stars) << c.seconds << " s";
  }
}

TEST(EffectTable, NamesMapToPlaysAndStopsAndUnknownNamesToNothing) {
  using S = SoundController_Lumora;
  ASSERT_NE(findEffect("drop"), nullptr);
  EXPECT_EQ(findEffect("drop")->sound, S::SOUND_DROP);
  EXPECT_EQ(findEffect("drop")->action, EffectAction::Play);
  // A stop has its own name but shares the sound id of the play; only the action tells them apart.
  ASSERT_NE(findEffect("stopSob"), nullptr);
  EXPECT_EQ(findEffect("stopSob")->sound, S::SOUND_SOB);
  EXPECT_EQ(findEffect("stopSob")->action, EffectAction::Stop);
  EXPECT_EQ(findEffect("okPhotoSound")->sound, S::SOUND_PHOTOK);
  EXPECT_EQ(findEffect("noSuchEffect"), nullptr);
}

}  // namespace
}  // namespace lumora::test
