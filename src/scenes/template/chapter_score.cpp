/*
 * Turns the seconds on a level's clock into its "mm:ss" text, its time bonus and its stars, by
 * plain arithmetic on the arguments.
 */
#include "scenes/template/chapter_score.h"

namespace lumora {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kOneDigit = 10;

std::string twoDigits(int n) { return (n < kOneDigit ? "0" : "") + std::to_string(n); }

}  // namespace

std::string clockText(int seconds) {
  return twoDigits(seconds / kSecondsPerMinute) + ":" + twoDigits(seconds % kSecondsPerMinute);
}

int timeBonus(const LevelConstants& c, int secondsLeft, int score) {
  int bonus = secondsLeft > 0 ? secondsLeft * c.bonusPerSecond : 0;
  // With the default constants, 90 seconds give 450; against a score of 400 that is cut to 320.
  if (bonus >= score) bonus = score - c.bonusCapOffset;
  return bonus;
}

int starsFor(const LevelConstants& c, int secondsLeft) {
  // This limit is exclusive and the next inclusive: by default 31 seconds earn three stars, 30 and
  // 16 two, 15 one.
  if (secondsLeft > c.threeStarsAbove) return 3;
  if (secondsLeft >= c.twoStarsFrom) return 2;
  return 1;
}

}  // namespace lumora
