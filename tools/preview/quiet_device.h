// The device the preview runs the art on: no sound, no links, no window; a fixed date and a
// fixed sequence of chance, so that a picture is the same on every run.
#pragma once

#include <random>
#include <string>

#include "display/device.h"

namespace lumora::preview {

class QuietAudio final : public AudioDevice {
 public:
  std::shared_ptr<const SoundAsset> sound(const std::string& /*asset*/, bool /*music*/) override {
    return nullptr;
  }
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundAsset>& /*sound*/,
                                     double /*volume*/, double /*pan*/, int /*repeats*/) override {
    return nullptr;
  }
  void stopAll() override {}
};

class QuietDevice final : public Device {
 public:
  explicit QuietDevice(Renderer& renderer) : renderer_(renderer) {}

  AudioDevice& audio() override { return audio_; }
  Renderer* renderer() override { return &renderer_; }
  void openLink(const std::string& /*url*/) override {}
  void setPointerVisible(bool /*visible*/) override {}
  void exitApp() override {}
  void keepAwake() override {}
  void collectGarbage() override {}
  [[nodiscard]] ScreenSize screenSize() const override { return {}; }
  [[nodiscard]] std::string cpuArchitecture() const override { return "preview"; }
  double random() override { return std::uniform_real_distribution<double>(0, 1)(chance_); }
  [[nodiscard]] LocalDate today() const override { return {}; }

 private:
  static constexpr unsigned kSeed = 1;
  Renderer& renderer_;
  QuietAudio audio_;
  std::mt19937 chance_{kSeed};
};

}  // namespace lumora::preview
