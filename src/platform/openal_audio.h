// The game's audio device on OpenAL Soft: effects decoded whole in the background, tracks
// streamed from their files.
//
// Assets are Ogg Vorbis files named `<asset>.ogg` in the sound folder. sound() only checks that
// the file is there and starts like one; a file that is missing or is no Ogg file gives a null
// asset, and one that turns out corrupt later plays as silence. Nothing is ever reported.
//
// Guarantees:
// - The calling thread never waits for a file or a decoder. An effect is decoded on the device's
//   own thread from the moment it is asked for (all of them in about 150 ms); one played before
//   that starts as soon as it is ready. A track is opened and decoded ahead on that thread too,
//   a quarter of a second at a time into four buffers, so a playing track holds about one second
//   of decoded sound and no track is ever decoded whole. At most two tracks play at a time:
//   starting a third stops the oldest.
// - Volumes above 1 are heard as such, up to the mixer's limit of 16; the output limiter turns
//   the sum down smoothly where it would go past full scale instead of clipping it.
// - Repeats follow one another without a gap, so a loop has no step at its seam. A channel's
//   position counts the milliseconds played since its start, over all its passes.
// - With no sound card every call works and nothing is heard; the same once a card goes away.
// - Assets and channels may outlive the device: they are then silent.
//
// Threading: the device and its channels are used from one thread, the game's. No per-frame call
// is needed: the device's own thread refills tracks and reaps ended channels every 20 ms.
// Only one device may be open at a time in a process (OpenAL has one current context).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "display/device.h"

namespace lumora {

class AudioEngine;

class OpenAlAudio final : public AudioDevice {
 public:
  // The named sound card, or the system's default one for null.
  static std::unique_ptr<OpenAlAudio> open(std::filesystem::path soundDir,
                                           const char* deviceName = nullptr);
  // An output that mixes only when render() asks, as interleaved stereo floats at `rate`.
  static std::unique_ptr<OpenAlAudio> openLoopback(std::filesystem::path soundDir, int rate);

  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;
  OpenAlAudio(OpenAlAudio&&) = delete;
  OpenAlAudio& operator=(OpenAlAudio&&) = delete;
  ~OpenAlAudio() override;

  // False when there was no output to open: everything is then silent.
  [[nodiscard]] bool audible() const { return engine_ != nullptr; }

  std::shared_ptr<const SoundAsset> sound(const std::string& asset, bool music) override;
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundAsset>& sound, double volume,
                                     double pan, int repeats) override;
  void stopAll() override;

  // Loopback only: mixes the next `stereo.size() / 2` frames (silence without an output).
  void render(std::span<float> stereo);
  // Waits until every effect asked for is decoded and every playing voice is topped up, so a
  // test can render right after and know what it hears. The game never needs it.
  void settle();

 private:
  OpenAlAudio(std::filesystem::path soundDir, std::shared_ptr<AudioEngine> engine);
  std::filesystem::path soundDir_;
  std::shared_ptr<AudioEngine> engine_;
  // Every asset asked for, by name and kind; null for those that cannot be had.
  std::map<std::pair<std::string, bool>, std::shared_ptr<const SoundAsset>> assets_;
};

}  // namespace lumora
