// The five screens of the start of the game played in real time, 25 ticks a second, on the
// benchmark's window: the start screen with its button pulsing, the menu, card 1, level 1 with
// Zorie waiting for the sofa, and the pause screen over it. On each, the process's CPU (all of its
// threads, the graphics driver's included; 100 is one core) over a few seconds, once it settled.
#pragma once

#include <string>

#include "bench_play.h"
#include "figures.h"

namespace lumora::bench {

class ScreensBench final : public BenchPlay {
 public:
  ScreensBench(BenchScreen& screen, Figures& figures) : BenchPlay(screen), figures_(figures) {}

  void TestBody() override;

 private:
  void measure(const std::string& screen);
  void playFor(double seconds);

  Figures& figures_;
};

}  // namespace lumora::bench
