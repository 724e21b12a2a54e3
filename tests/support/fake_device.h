// A device for tests: no window, no sound card; it records what the game asked of it.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "display/device.h"

namespace lumora::test {

// Plays nothing; every sound is "available" so that callers take their normal paths.
class SilentAudio final : public AudioDevice {
 public:
  std::shared_ptr<const SoundAsset> sound(const std::string& asset, bool music) override;
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundAsset>& sound, double volume,
                                     double pan, int repeats) override;
  // Keeps no list of channels to stop: one handed out earlier goes on saying it plays until its
  // own stop() is called.
  void stopAll() override {}
};

// Answers the game from public fields that a test may set beforehand, and keeps what the game did
// as counts, a list of links or the last pointer state.
class FakeDevice final : public Device {
 public:
  // An audio device passed in is not owned and must outlive this one. Without it audio_ points at
  // silent_, a member of this same object.
  explicit FakeDevice(AudioDevice* audio = nullptr) : audio_(audio != nullptr ? audio : &silent_) {}

  AudioDevice& audio() override { return *audio_; }
  Renderer* renderer() override { return renderer_; }
  void setRenderer(Renderer* r) { renderer_ = r; }
  void openLink(const std::string& url) override { links.push_back(url); }
  void setPointerVisible(bool visible) override { pointerVisible = visible; }
  void exitApp() override { ++exits; }
  void keepAwake() override { ++keepAwakes; }
  void collectGarbage() override { ++collections; }
  [[nodiscard]] ScreenSize screenSize() const override { return screen; }
  [[nodiscard]] std::string cpuArchitecture() const override { return architecture; }
  double random() override { return std::uniform_real_distribution<double>(0, 1)(rng); }
  [[nodiscard]] LocalDate today() const override { return date; }

  std::vector<std::string> links;
  bool pointerVisible = true;
  int exits = 0;
  int keepAwakes = 0;
  int collections = 0;
  ScreenSize screen{1200, 720};
  std::string architecture = "x86_64";
  LocalDate date{2, 11, 29, 2026};
  // The seed is fixed: a new device repeats the same draws in the same order, so one more random()
  // call in the game shifts the results that follow it.
  std::mt19937 rng{12345};

 private:
  SilentAudio silent_;
  AudioDevice* audio_;
  Renderer* renderer_ = nullptr;
};

}  // namespace lumora::test
