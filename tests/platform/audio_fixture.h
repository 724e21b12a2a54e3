// Real samples for audio tests: tones written as Ogg Vorbis files into a folder of the test's
// own, and the audio device on a loopback output that mixes only when the test asks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/openal_audio.h"

namespace lumora::test {

// A sine tone. 441 Hz at 44100 frames a second is exactly 100 frames a period, so a tone whose
// length is a whole number of hundredths of a second loops as one unbroken sine.
struct Tone {
  double seconds = 1;
  double amplitude = 0.1;  // peak, of full scale 1
  int channels = 1;
  int rate = 44100;
  double hertz = 441;
};

// Encodes `tone` into `file`; fails the test if it cannot.
void writeTone(const std::filesystem::path& file, const Tone& tone);

// Root mean square of `samples`; 0 for none.
double rms(std::span<const float> samples);
double peak(std::span<const float> samples);
// The RMS of each window of `window` samples, in order (a last partial window is left out).
std::vector<double> windowRms(std::span<const float> samples, std::size_t window);

// A folder of sound files, removed with the fixture.
class SoundFolder {
 public:
  SoundFolder();
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;
  SoundFolder(SoundFolder&&) = delete;
  SoundFolder& operator=(SoundFolder&&) = delete;
  ~SoundFolder();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // `<name>.ogg` holding `tone`.
  void add(const std::string& name, const Tone& tone);
  // `<name>.ogg` holding `bytes` as they are.
  void addRaw(const std::string& name, const std::string& bytes);

 private:
  std::filesystem::path path_;
};

constexpr int kLoopbackRate = 44100;

// The device on a loopback output at kLoopbackRate frames a second over a SoundFolder.
class LoopbackTest : public ::testing::Test {
 protected:
  static constexpr int kRate = kLoopbackRate;

  // Opens the device; call after the folder holds what the test needs (or not: files are
  // looked at only when asked for).
  void open();
  // Mixes `seconds` of sound in steps of 20 ms, letting the device's thread catch up between
  // steps as a sound card's pace would. Returns the left channel.
  std::vector<float> render(double seconds);
  // The sound at `gain` from its start until `seconds` later.
  std::vector<float> playAndRender(const std::string& asset, bool music, double gain,
                                   double seconds, int repeats = 0);

  SoundFolder folder;
  std::unique_ptr<OpenAlAudio> audio;
};

// Samples from `from` to `to` seconds of a render at kLoopbackRate.
std::span<const float> between(const std::vector<float>& samples, double from, double to);

}  // namespace lumora::test
