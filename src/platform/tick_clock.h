// The game clock's fixed step: 25 ticks a second whatever the display's rate, so that a clock
// second in the game is a real one.
//
// Guarantees: time is counted in whole nanoseconds and a tick is exactly 40 ms, so that no
// rounding drifts; time that did not make up a tick is kept for the next call. After a stall
// (one call bringing more than kStall) the backlog is dropped and a single tick runs: the game
// never fast-forwards through what the player could not see.
#pragma once

#include <chrono>

#include "display/runtime.h"

namespace lumora {

class TickClock {
 public:
  using Nanos = std::chrono::nanoseconds;
  // Counted in nanoseconds before dividing: a second split in whole seconds is no time at all.
  static constexpr Nanos kTick{Nanos{std::chrono::seconds(1)} / Runtime::kTicksPerSecond};
  static_assert(kTick == std::chrono::milliseconds(40));
  static constexpr Nanos kStall{std::chrono::milliseconds(250)};

  // Counts `elapsed` in; returns how many ticks are due now.
  int advance(Nanos elapsed);
  // How long until the next tick is due.
  [[nodiscard]] Nanos untilNextTick() const { return kTick - pending_; }

 private:
  Nanos pending_{0};
};

}  // namespace lumora
