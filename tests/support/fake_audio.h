// An audio device for tests that records what the game asks of it. Nothing is heard and no time
// passes by itself: a channel stays at position 0 until the test advances it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/device.h"

namespace lumora::test {

class FakeChannel final : public SoundChannel {
 public:
  FakeChannel(std::string assetName, double startVolume, double startPan, int repeatCount)
      : asset(std::move(assetName)), volume(startVolume), pan(startPan), repeats(repeatCount) {}

  [[nodiscard]] double position() const override { return positionMs; }
  [[nodiscard]] bool playing() const override { return !stopped && !ended; }
  void setVolume(double v) override { volume = v; }
  void stop() override { stopped = true; }

  const std::string asset;
  double volume;
  const double pan;
  const int repeats;
  double positionMs = 0;
  bool stopped = false;  // by the game
  bool ended = false;    // by itself (the test says so)
};

class RecordingAudio final : public AudioDevice {
 public:
  struct Request {
    std::string asset;
    bool music;
  };

  std::shared_ptr<const SoundAsset> sound(const std::string& asset, bool music) override;
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundAsset>& sound, double volume,
                                     double pan, int repeats) override;
  void stopAll() override;

  // Moves every channel that plays `ms` milliseconds on.
  void advance(double ms);
  // Every channel ever made for `asset`, oldest first; those still playing.
  [[nodiscard]] std::vector<std::shared_ptr<FakeChannel>> channelsOf(
      const std::string& asset) const;
  [[nodiscard]] std::vector<std::shared_ptr<FakeChannel>> playingOf(const std::string& asset) const;
  [[nodiscard]] std::size_t playingCount() const;

  std::set<std::string> missing;  // assets that cannot be had: sound() gives null
  bool refuseChannels = false;    // play() gives null, as with no free channel
  std::vector<Request> requests;  // every sound() call, in order
  int playAttempts = 0;           // every play() call, also refused ones
  int stopAlls = 0;
  std::vector<std::shared_ptr<FakeChannel>> channels;  // every channel made, in order
};

}  // namespace lumora::test
