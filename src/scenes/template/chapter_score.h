// The arithmetic of the clock text and the chapter score panel, apart from the panel itself.
#pragma once

#include <string>

#include "scenes/template/level_constants.h"

namespace lumora {

// "mm:ss", each part with a leading zero below 10; the minutes are not capped.
[[nodiscard]] std::string clockText(int seconds);
// The time bonus: the seconds left times the bonus per second, cut to the score less the cap
// offset when it would reach the score.
[[nodiscard]] int timeBonus(const LevelConstants& c, int secondsLeft, int score);
// One to three stars by the seconds on the clock.
[[nodiscard]] int starsFor(const LevelConstants& c, int secondsLeft);

}  // namespace lumora
