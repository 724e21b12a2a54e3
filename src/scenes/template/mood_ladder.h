// Zorie's mood as labels of her symbols: the timed step of a waiting Zorie, and the jump that a
// wrong drop causes. Pure rules on a label, so that every room reads them the same way.
#pragma once

#include <cstdint>
#include <string>

namespace lumora {

struct MoodMove {
  enum class Kind : std::uint8_t { None, ToLabel, NextFrame, PrevFrame };
  Kind kind = Kind::None;
  std::string label;   // for ToLabel
  std::string effect;  // the effect name that sounds with it; empty for none
};

// The timed step: normal → watch → tense → sobbing → tense …; a pose with its own moods swings
// between its tense and sobbing frames. Any other label stays.
[[nodiscard]] MoodMove moodStep(const std::string& label);
// The jump of a wrong drop: normal and watch to tense, tense to sobbing; sobbing stays.
[[nodiscard]] MoodMove moodJump(const std::string& label);

}  // namespace lumora
