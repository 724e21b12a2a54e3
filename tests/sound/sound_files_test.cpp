// The recorded sounds as the game ships them: for every id of the game's sound table, the file
// of its asset under the built data folder decodes, is heard, does not clip at the id's own
// gain and, for a loop, runs on over its seam without a step.
//
// Every id is a case of its own, so a missing or broken file fails under its asset's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ogg_decoder.h"
#include "shell/audio/sound_table.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

const fs::path kSoundDir = fs::path(LUMORA_TEST_DATA_DIR) / "sound";

constexpr double kFullScale = 32768.0;
// Quieter than -40 dBFS at its loudest, a sound would not be heard over the music.
constexpr double kAudiblePeak = 0.01;
// The decoder saturates at the ends of the 16-bit range: a sample there was clipped.
constexpr int kClippedSample = 32767;
// At a seam, the step and the change of slope may be a few times the file's own ordinary
// sample-to-sample changes (its 99th percentile), no more: a click is a far larger jump.
constexpr double kSeamPercentile = 0.99;
constexpr double kSeamFactor = 3.0;

struct Case {
  const char* kind;  // "music" or "sound": the two id ranges
  SoundEntry entry;
};

// Failure messages name a case by its table row rather than by its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.kind << " " << c.entry.id << " " << c.entry.asset << " gain " << c.entry.gain
      << (c.entry.loop ? " loop" : "");
}

std::vector<Case> allIds() {
  std::vector<Case> cases;
  for (const SoundEntry& entry : musicTable()) cases.push_back({"music", entry});
  for (const SoundEntry& entry : soundTable()) cases.push_back({"sound", entry});
  return cases;
}

// One channel of an interleaved clip, as reals of full scale 1.
std::vector<double> channel(const PcmClip& clip, int index) {
  std::vector<double> out;
  out.reserve(clip.frames());
  for (std::size_t i = static_cast<std::size_t>(index); i < clip.samples.size();
       i += static_cast<std::size_t>(clip.format.channels)) {
    out.push_back(clip.samples[i] / kFullScale);
  }
  return out;
}

double peakOf(const PcmClip& clip) {
  int peak = 0;
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  auto at =
      values.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

struct Seam {
  double step;         // |first - last|, where the loop jumps back
  double slopeChange;  // change of slope across the jump, on either side of it
  double usualStep;    // the signal's own ordinary step and change of slope
  double usualSlopeChange;
};

// The seam of a looping signal x: after x[n-1] comes x[0] again.
Seam seamOf(const std::vector<double>& x) {
  const std::size_t n = x.size();
  std::vector<double> steps;
  std::vector<double> slopeChanges;
  steps.reserve(n);
  slopeChanges.reserve(n);
  for (std::size_t i = 2; i < n; ++i) {
    steps.push_back(std::abs(x[i] - x[i - 1]));
    slopeChanges.push_back(std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
  }
  const double before = std::abs(x[0] - 2 * x[n - 1] + x[n - 2]);
  const double after = std::abs(x[1] - 2 * x[0] + x[n - 1]);
  return {std::abs(x[0] - x[n - 1]), std::max(before, after), percentile(steps, kSeamPercentile),
          percentile(slopeChanges, kSeamPercentile)};
}

// Empty when the loop runs on smoothly; else what is wrong, for the failure message.
std::string seamFault(const std::vector<double>& x) {
  if (x.size() < 3) return "too short to loop";
  const Seam seam = seamOf(x);
  std::string fault;
  if (seam.step > kSeamFactor * seam.usualStep) {
    fault += "step " + std::to_string(seam.step) + " against usual " +
             std::to_string(seam.usualStep) + "; ";
  }
  if (seam.slopeChange > kSeamFactor * seam.usualSlopeChange) {
    fault += "slope change " + std::to_string(seam.slopeChange) + " against usual " +
             std::to_string(seam.usualSlopeChange);
  }
  return fault;
}

// The seam measure itself, on made signals: a sine cut at a whole number of periods runs on,
// one cut part-way through a period clicks, as does one with a jump in its slope.
TEST(SoundSeam, TellsAWholePeriodFromACutOne) {
  auto sine = [](double periods, std::size_t frames) {
    std::vector<double> x(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      x[i] = 0.3 * std::sin(2 * std::numbers::pi * periods * static_cast<double>(i) /
                            static_cast<double>(frames));
    }
    return x;
  };
  EXPECT_EQ(seamFault(sine(50, 44100)), "");
  EXPECT_NE(seamFault(sine(50.25, 44100)), "");
  EXPECT_NE(seamFault(sine(50.5, 44100)), "");  // same value at the seam, slope reversed
}

class SoundFile : public testing::TestWithParam<Case> {};

TEST_P(SoundFile, DecodesIsHeardDoesNotClipAndLoopsWithoutAStep) {
  const SoundEntry& entry = GetParam().entry;
  const fs::path file = kSoundDir / (std::string(entry.asset) + ".ogg");
  ASSERT_TRUE(fs::exists(file)) << "missing: " << file;
  const std::optional<PcmClip> clip = OggDecoder::decodeAll(file);
  ASSERT_TRUE(clip.has_value()) << "does not decode: " << file;
  ASSERT_GT(clip->frames(), 0u) << file;

  const double peak = peakOf(*clip);
  EXPECT_GE(peak / kFullScale, kAudiblePeak) << "silent: " << file;
  // A gain above 1 plays the file louder than it was recorded, so the recording must leave
  // that much headroom; at 1 or below it only must not have been clipped when it was made.
  if (entry.gain > 1) {
    EXPECT_LE(peak / kFullScale * entry.gain, 1.0)
        << "clips at gain " << entry.gain << ": " << file;
  } else {
    EXPECT_LT(peak, kClippedSample) << "clipped: " << file;
  }

  if (entry.loop) {
    for (int c = 0; c < clip->format.channels; ++c) {
      EXPECT_EQ(seamFault(channel(*clip, c)), "") << "seam of channel " << c << ": " << file;
    }
  }
}

// "music3_WinSound_Lumora": the id range, the id and the asset.
std::string caseName(const testing::TestParamInfo<Case>& param) {
  return std::string(param.param.kind) + std::to_string(param.param.entry.id) + "_" +
         param.param.entry.asset;
}

INSTANTIATE_TEST_SUITE_P(Table, SoundFile, testing::ValuesIn(allIds()), caseName);

}  // namespace
}  // namespace lumora
