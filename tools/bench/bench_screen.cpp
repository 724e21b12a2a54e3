/*
 * Opens the window and the loopback sound, throwing if either is unavailable, then draws pictures
 * to GPU completion and mixes sound on request.
 */
#include "bench_screen.h"

#include <SDL.h>

#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

namespace lumora::bench {

namespace {

constexpr int kRate = 44100;  // the loopback's frames a second
constexpr int kChannels = 2;

}  // namespace

BenchScreen::BenchScreen(const std::filesystem::path& soundDir) {
  std::string error;
  loop_ = AppLoop::open(WindowOptions{}, error);
  if (!loop_) throw std::runtime_error(error);
  // The renderer's context is current on this thread from here on.
  finish_ = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  if (finish_ == nullptr) {
    throw std::runtime_error("no glFinish: the renderer is " + loop_->rendererName());
  }
  audio_ = OpenAlAudio::openLoopback(soundDir, kRate);
  if (!audio_ || !audio_->audible()) throw std::runtime_error("no loopback sound output");
}

bool BenchScreen::drawToCompletion() {
  if (!loop_->drawIfDirty()) return false;
  finish_();
  return true;
}

void BenchScreen::playSound(double seconds) {
  // Rounded to whole frames: 0.1 seconds is 4410 frames, or 8820 interleaved floats. The buffer is
  // a member so that later calls can reuse its capacity.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
  mix_.resize(frames * kChannels);
  audio_->settle();
  audio_->render(std::span(mix_));
}

}  // namespace lumora::bench
