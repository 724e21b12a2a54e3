// One story of the benchmark: the story's own play (the tests' StoryPlay), drawn on the
// benchmark's window and heard through its sound device (see BenchPlay).
//
// Every act of the play is timed on its own: a tick is the rules and timelines alone; after each
// act the picture it changed is drawn to completion and timed apart. A change of scene (another
// screen or room) is timed from the start of the act that made it to the end of the new scene's
// first picture, and neither that act nor that picture counts among the ticks and pictures.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench_play.h"
#include "figures.h"

namespace lumora::bench {

class StoryBench final : public BenchPlay {
 public:
  // With `compare`, each picture is also drawn whole and compared with the one drawn in areas.
  StoryBench(BenchScreen& screen, Figures& figures, const test::StoryRoute& route, bool compare)
      : BenchPlay(screen), figures_(figures), route_(route), compare_(compare) {}

  void TestBody() override;

 protected:
  void send(test::Player::Act act, const std::function<void()>& event) override;
  void sceneChanged() override;

 private:
  using Clock = std::chrono::steady_clock;

  void drawPicture();
  void compareWithWhole();
  [[nodiscard]] std::string sceneName();

  Figures& figures_;
  test::StoryRoute route_;
  bool compare_;

  double actMs_ = 0;  // the last act
  bool actWasTick_ = false;
  bool sceneSeen_ = false;      // the first scene shown (the menu) is no change
  bool changePending_ = false;  // a change of scene waits for its first picture
  double changeMs_ = 0;         // its acts so far
  std::string change_;          // from which scene to which
  std::string lastScene_;
};

}  // namespace lumora::bench
