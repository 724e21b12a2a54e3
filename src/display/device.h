// What the game needs of the device it runs on. The platform layer implements these on real
// libraries; tests use a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lumora {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  [[nodiscard]] virtual double position() const = 0;  // milliseconds played since the start
  [[nodiscard]] virtual bool playing() const = 0;
  virtual void setVolume(double volume) = 0;  // master × gain: not clamped, may exceed 1
  virtual void stop() = 0;
};

class SoundAsset {
 public:
  virtual ~SoundAsset() = default;
  [[nodiscard]] virtual const std::string& name() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // The named asset, or null when it cannot be had (the sound then stays silent).
  virtual std::shared_ptr<const SoundAsset> sound(const std::string& asset, bool music) = 0;
  // A channel playing the sound `1 + repeats` times, or null when none can be had.
  virtual std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundAsset>& sound,
                                             double volume, double pan, int repeats) = 0;
  virtual void stopAll() = 0;
};

struct LocalDate {
  int weekday = 0;  // 0 Sunday
  int month = 0;    // 0 January
  int day = 1;
  int year = 2000;
};

struct ScreenSize {
  int width = 1200;
  int height = 720;
};

class Renderer;

class Device {
 public:
  virtual ~Device() = default;
  virtual AudioDevice& audio() = 0;
  // Null where nothing can be drawn into bitmaps.
  virtual Renderer* renderer() = 0;
  virtual void openLink(const std::string& url) = 0;
  virtual void setPointerVisible(bool visible) = 0;
  // A hand for the pointer while it is over a button; an arrow otherwise.
  virtual void setHandPointer(bool /*hand*/) {}
  virtual void exitApp() = 0;
  virtual void keepAwake() = 0;
  virtual void collectGarbage() = 0;
  [[nodiscard]] virtual ScreenSize screenSize() const = 0;
  [[nodiscard]] virtual std::string cpuArchitecture() const = 0;
  virtual double random() = 0;  // uniform in [0, 1)
  [[nodiscard]] virtual LocalDate today() const = 0;
};

}  // namespace lumora
