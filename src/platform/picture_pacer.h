// Pictures no faster than the display shows them.
//
// Where presenting a picture waits for the display this never holds one back: a picture may
// start once 7/8 of the display's frame time has passed since the last one started, which the
// wait for the display always covers. Where presenting does not wait (a software renderer, a
// driver without vsync) it keeps a moving pointer from drawing hundreds of pictures a second.
#pragma once

#include <chrono>

namespace lumora {

class PicturePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Nanos = std::chrono::nanoseconds;
  // What a display that does not tell its rate is taken to show.
  static constexpr int kDefaultHertz = 60;

  explicit PicturePacer(int hertz = kDefaultHertz) { setRate(hertz); }

  // The display's refresh rate; 0 or less for one that does not tell.
  void setRate(int hertz);
  [[nodiscard]] bool due(Clock::time_point now) const { return now - last_ >= gap_; }
  [[nodiscard]] Nanos untilDue(Clock::time_point now) const;
  // A picture started at `start`.
  void started(Clock::time_point start) { last_ = start; }

 private:
  Nanos gap_{0};
  Clock::time_point last_{};
};

}  // namespace lumora
