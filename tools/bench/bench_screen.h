// What the benchmark plays on, for the whole run: the game's window of 1200 × 720 with its
// OpenGL renderer, and the sound device on a loopback output, so that decoding and mixing run in
// step with the game's clock however fast the play goes.
//
// A picture is timed to its completion: the loop draws and presents it, then the GPU is waited for
// (glFinish), since a present only queues the work.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/app_loop.h"
#include "platform/openal_audio.h"

namespace lumora::bench {

class BenchScreen {
 public:
  // Throws std::runtime_error naming what could not be opened.
  explicit BenchScreen(const std::filesystem::path& soundDir);

  [[nodiscard]] AppLoop& loop() { return *loop_; }
  [[nodiscard]] OpenAlAudio& audio() { return *audio_; }

  // Draws the attached stage when it changed, and waits until the picture is finished; returns
  // whether there was one.
  bool drawToCompletion();
  // Decodes and mixes what the game plays for `seconds` of its time.
  void playSound(double seconds);

 private:
  using Finish = void (*)();

  std::unique_ptr<AppLoop> loop_;
  std::unique_ptr<OpenAlAudio> audio_;
  Finish finish_ = nullptr;
  std::vector<float> mix_;
};

}  // namespace lumora::bench
