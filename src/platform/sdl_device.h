// The device the game runs on, over SDL and the app loop's window.
//
// Guarantees: chance comes from one seeded generator, so a run with a set seed repeats; the system
// pointer is hidden only when the game asks and no mouse is in use (see PointerCursor); exitApp
// ends the loop with status 0; only pages are handed to the system (see isOpenableAddress), and
// a link that cannot be opened is ignored. The audio device (OpenAlAudio, itself silent where it
// finds no sound card), the bitmap renderer and the loop are the ones given at construction and
// must outlive the device.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "display/device.h"

namespace lumora {

class AppLoop;

class SdlDevice final : public Device {
 public:
  SdlDevice(AppLoop& loop, AudioDevice& audio, Renderer* renderer);

  AudioDevice& audio() override { return audio_; }
  Renderer* renderer() override { return renderer_; }
  void openLink(const std::string& url) override;
  void setPointerVisible(bool visible) override;
  void setHandPointer(bool hand) override;
  void exitApp() override;
  void keepAwake() override;
  void collectGarbage() override;
  [[nodiscard]] ScreenSize screenSize() const override;
  [[nodiscard]] std::string cpuArchitecture() const override;
  double random() override;
  [[nodiscard]] LocalDate today() const override;

  void setSeed(std::uint32_t seed) { random_.seed(seed); }

 private:
  AppLoop& loop_;
  AudioDevice& audio_;
  Renderer* renderer_;
  std::mt19937 random_;
};

// The processor the build is for, as the game names it ("ARM" for every ARM).
const char* buildArchitecture();

}  // namespace lumora
