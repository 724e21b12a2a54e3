// An OpenAL device with its one context, current for the whole process: a sound card's output,
// or a loopback output that mixes only when asked (tests read real samples back from it).
//
// The output limiter is on, so sums and gains above 1 are turned down smoothly instead of clipped,
// and distances do not attenuate. Only one output may be open at a time in a process.
#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

namespace lumora {

class AlOutput {
 public:
  // The named output, or the system's default for null; null when there is none.
  static std::unique_ptr<AlOutput> openSystem(const char* deviceName);
  // Interleaved stereo floats at `rate` frames a second, mixed by render(); null if unsupported.
  static std::unique_ptr<AlOutput> openLoopback(int rate);

  AlOutput(const AlOutput&) = delete;
  AlOutput& operator=(const AlOutput&) = delete;
  AlOutput(AlOutput&&) = delete;
  AlOutput& operator=(AlOutput&&) = delete;
  ~AlOutput();

  // Loopback only: mixes the next `stereo.size() / 2` frames.
  void render(std::span<float> stereo);
  // False once the sound card has gone away (unplugged); a loopback output is always there.
  [[nodiscard]] bool connected() const;
  // The highest source gain the mixer applies; AL_MAX_GAIN is raised to it.
  [[nodiscard]] float gainLimit() const { return gainLimit_; }

 private:
  AlOutput(ALCdevice* device, bool loopback);
  bool makeContext(const ALCint* attributes);
  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  bool loopback_;
  bool canTellDisconnect_ = false;
  float gainLimit_ = 1;
};

}  // namespace lumora
