// The story's play (the tests' StoryPlay) shown on the benchmark's window and heard through its
// sound device: what the story and the screens of the benchmark share.
#pragma once

#include <memory>

#include "bench_screen.h"
#include "platform/sdl_painter.h"
#include "platform/sdl_renderer.h"
#include "story/story_play.h"

namespace lumora::bench {

class BenchPlay : public test::StoryPlay {
 protected:
  explicit BenchPlay(BenchScreen& screen) : screen_(screen) {}

  AudioDevice* audioDevice() override { return &screen_.audio(); }
  void TearDown() override;
  // The story's stage in the window, drawn by a painter over this story's library; photos drawn
  // into bitmaps on the same renderer, as the game's own device does.
  void showOnScreen();

  BenchScreen& screen_;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<SdlRenderer> bitmaps_;
};

}  // namespace lumora::bench
