#include "platform/tick_clock.h"

namespace lumora {

int TickClock::advance(Nanos elapsed) {
  if (elapsed < Nanos::zero()) elapsed = Nanos::zero();  // a clock that stepped back
  if (elapsed > kStall) {
    pending_ = kTick;
  } else {
    pending_ += elapsed;
  }
  const auto due = pending_ / kTick;
  pending_ %= kTick;
  return static_cast<int>(due);
}

}  // namespace lumora
