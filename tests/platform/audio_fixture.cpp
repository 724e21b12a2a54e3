/*
 * Makes sound for the audio tests and measures what the device plays back. A tone is computed as
 * sine samples, encoded through libvorbis and libogg, and stored as an .ogg file in a temporary
 * SoundFolder. LoopbackTest opens the audio device on that folder and pulls the mix out in short
 * steps, keeping the left channel, which rms, peak, windowRms and between reduce to figures a test
 * can compare. open() has to come before render() or playAndRender(), since both use the device it
 * creates.
 */
#include "audio_fixture.h"

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace lumora::test {

namespace {

constexpr float kEncoderQuality = 0.6F;  // high enough that levels survive within a percent
constexpr int kEncodeChunkFrames = 1024;
constexpr double kStepSeconds = 0.02;

// Encodes one tone into one file. ok_ records whether all has gone well so far, and started_
// whether the encoder states exist and need clearing. write() ends the stream, so it is for a
// single call.
class OggWriter {
 public:
  OggWriter(const std::filesystem::path& file, const Tone& tone) : tone_(tone) {
    out_ = std::fopen(file.c_str(), "wb");
    vorbis_info_init(&info_);
    ok_ = out_ != nullptr &&
          vorbis_encode_init_vbr(&info_, tone.channels, tone.rate, kEncoderQuality) == 0;
    if (!ok_) return;
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, 1);
    started_ = true;
  }
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;
  OggWriter(OggWriter&&) = delete;
  OggWriter& operator=(OggWriter&&) = delete;
  ~OggWriter() {
    if (started_) {
      // Released in the reverse order of their setup, as the block and the analysis state build on
      // what was set up before them. vorbis_info is cleared below in either case, because it is
      // initialised before anything can fail.
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
      vorbis_comment_clear(&comment_);
    }
    vorbis_info_clear(&info_);
    if (out_ != nullptr) std::fclose(out_);
  }

  bool write() {
    if (!ok_) return false;
    writeHeaders();
    const auto total = static_cast<long>(std::lround(tone_.seconds * tone_.rate));
    for (long frame = 0; frame < total; frame += kEncodeChunkFrames) {
      // The last chunk is shorter: one second at 44100 gives 43 chunks of 1024 frames and one of
      // 68.
      const auto frames = static_cast<int>(std::min<long>(kEncodeChunkFrames, total - frame));
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int i = 0; i < frames; ++i) {
        // Time is counted from the start of the tone, not of the chunk, so the sine runs on
        // unbroken across chunks.
        const double t = static_cast<double>(frame + i) / tone_.rate;
        const auto value =
            static_cast<float>(tone_.amplitude * std::sin(2 * std::numbers::pi * tone_.hertz * t));
        for (int c = 0; c < tone_.channels; ++c) buffer[c][i] = value;
      }
      vorbis_analysis_wrote(&dsp_, frames);
      drain();
    }
    // Zero frames tells the encoder that the stream ends; the drain after it collects the
    // remaining blocks and the last page.
    vorbis_analysis_wrote(&dsp_, 0);
    drain();
    return ok_;
  }

 private:
  // The three header packets must come first in the stream. They are flushed, not just paged out
  // when full, so that the audio starts on a page of its own.
  void writeHeaders() {
    ogg_packet header{};
    ogg_packet comments{};
    ogg_packet codebooks{};
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page{};
    while (ogg_stream_flush(&stream_, &page) != 0) writePage(page);
  }
  void drain() {
    ogg_packet packet{};
    ogg_page page{};
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) writePage(page);
      }
    }
  }
  void writePage(const ogg_page& page) {
    // Once a write falls short, ok_ stays false and later pages are skipped.
    ok_ = ok_ &&
          std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out_) ==
              static_cast<std::size_t>(page.header_len) &&
          std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out_) ==
              static_cast<std::size_t>(page.body_len);
  }

  Tone tone_;
  std::FILE* out_ = nullptr;
  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool ok_ = false;
  bool started_ = false;
};

}  // namespace

void writeTone(const std::filesystem::path& file, const Tone& tone) {
  OggWriter writer(file, tone);
  ASSERT_TRUE(writer.write()) << "cannot write " << file;
}

double rms(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (const float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

double peak(std::span<const float> samples) {
  double most = 0;
  for (const float s : samples) most = std::max(most, std::fabs(static_cast<double>(s)));
  return most;
}

std::vector<double> windowRms(std::span<const float> samples, std::size_t window) {
  std::vector<double> out;
  // Only full windows count: 250 samples in windows of 100 give two values. The window must be
  // above 0 for the loop to advance.
  for (std::size_t at = 0; at + window <= samples.size(); at += window) {
    out.push_back(rms(samples.subspan(at, window)));
  }
  return out;
}

SoundFolder::SoundFolder() {
  // The counter separates folders within a process, and the process id separates those of parallel
  // runs.
  static std::atomic<int> made{0};
  path_ = std::filesystem::temp_directory_path() /
          ("lumora-sound-" + std::to_string(getpid()) + "-" + std::to_string(made++));
  std::filesystem::create_directories(path_);
}

SoundFolder::~SoundFolder() {
  // The overload with an error code does not throw on a failed removal, which would end the
  // program from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void SoundFolder::add(const std::string& name, const Tone& tone) {
  writeTone(path_ / (name + ".ogg"), tone);
}

void SoundFolder::addRaw(const std::string& name, const std::string& bytes) {
  std::ofstream(path_ / (name + ".ogg"), std::ios::binary) << bytes;
}

void LoopbackTest::open() {
  audio = OpenAlAudio::openLoopback(folder.path(), kRate);
  ASSERT_TRUE(audio && audio->audible()) << "no loopback output";
}

std::vector<float> LoopbackTest::render(double seconds) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
  // 0.02 s at 44100 is 882 frames, so one second takes 50 steps.
  const auto step = static_cast<std::size_t>(std::lround(kStepSeconds * kRate));
  std::vector<float> left;
  left.reserve(frames);
  std::vector<float> stereo(step * 2);
  for (std::size_t done = 0; done < frames; done += step) {
    const std::size_t now = std::min(step, frames - done);
    audio->settle();
    // The buffer interleaves left and right, so `now` frames take twice as many samples.
    audio->render(std::span(stereo).first(now * 2));
    for (std::size_t i = 0; i < now; ++i) left.push_back(stereo[i * 2]);
  }
  return left;
}

std::vector<float> LoopbackTest::playAndRender(const std::string& asset, bool music, double gain,
                                               double seconds, int repeats) {
  const auto sound = audio->sound(asset, music);
  EXPECT_NE(sound, nullptr) << asset;
  audio->settle();  // an effect is decoded by now, so it starts at once
  const auto channel = audio->play(sound, gain, 0, repeats);
  EXPECT_NE(channel, nullptr) << asset;
  std::vector<float> out = render(seconds);
  // Stopped so that it cannot sound in a later render of the same test.
  if (channel) channel->stop();
  return out;
}

std::span<const float> between(const std::vector<float>& samples, double from, double to) {
  const auto rate = static_cast<double>(kLoopbackRate);
  // Times past the end are clamped, giving a shorter or empty span; `from` must not exceed `to`.
  // The span points into `samples`, which has to outlive it.
  const auto first = std::min(samples.size(), static_cast<std::size_t>(from * rate));
  const auto last = std::min(samples.size(), static_cast<std::size_t>(to * rate));
  return std::span(samples).subspan(first, last - first);
}

}  // namespace lumora::test
