// One playable sound: an audio asset with its own gain and loop flag, and the channel of its
// latest start.
//
// Guarantees:
// - It holds at most one channel. A one-shot that ends by itself keeps its (silent) channel;
//   only stopSound(), or a start that gets no channel, leaves it with none.
// - A start plays at master × gain, centred, from the beginning: a one-shot once, a loop until
//   it is stopped. A second start of a one-shot cuts the first playback. A loop that has started
//   to play goes on unchanged; one still at position 0 (asked for twice within a tick, say), or
//   whose channel has ended, is stopped and started afresh, so it never sounds twice.
// - With no asset (its file is missing or unreadable) or no channel to be had, it is silent.
#pragma once

#include <memory>
#include <optional>

namespace lumora {

class AudioDevice;
class SoundAsset;
class SoundChannel;

class CustomSound {
 public:
  // How often a loop repeats after its first pass: for as long as anyone will listen.
  static constexpr int kLoopRepeats = 9999;

  CustomSound() = default;  // silent: no device, no asset
  CustomSound(AudioDevice& device, std::shared_ptr<const SoundAsset> asset);

  void setCustomVolume(double gain = 1);  // not clamped: above 1 is louder
  void setLoop(bool loop);
  // Starts through a master volume of `master` (0 upward).
  void playSound(double master);
  void stopSound();
  // The channel, if one is held, plays at once at `percent` / 100 × gain.
  void setVolume(double percent);

  [[nodiscard]] bool holdsChannel() const { return channel_ != nullptr; }
  [[nodiscard]] double gain() const { return customVolumeMax_; }
  [[nodiscard]] bool isLooping() const { return isLooping_; }

 private:
  // Volume and pan given to the channel; made at the first start.
  struct Transform {
    double volume = 0;
    double pan = 0;
  };
  [[nodiscard]] bool loopRunning() const;

  AudioDevice* device_ = nullptr;
  std::shared_ptr<const SoundAsset> asset_;
  std::shared_ptr<SoundChannel> channel_;
  std::optional<Transform> transform_;
  bool isLooping_ = false;
  double customVolumeMax_ = 1;
};

}  // namespace lumora
