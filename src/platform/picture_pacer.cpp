#include "platform/picture_pacer.h"

namespace lumora {

namespace {

// The share of a frame time after which the next picture may start; the rest absorbs the jitter
// of a wait for the display.
constexpr int kGapEighths = 7;

}  // namespace

void PicturePacer::setRate(int hertz) {
  if (hertz <= 0) hertz = kDefaultHertz;
  gap_ = Nanos(std::chrono::seconds(1)) * kGapEighths / (8 * hertz);
}

PicturePacer::Nanos PicturePacer::untilDue(Clock::time_point now) const {
  const Nanos left = gap_ - (now - last_);
  return left > Nanos::zero() ? left : Nanos::zero();
}

}  // namespace lumora
