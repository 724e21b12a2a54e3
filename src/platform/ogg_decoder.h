// Reads an Ogg Vorbis file as interleaved 16-bit PCM, a piece at a time or whole.
//
// An instance is used by one thread at a time. A stream that turns out corrupt part-way ends
// there: what was decoded before stays good, and the rest reads as the end of the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace lumora {

struct PcmFormat {
  int channels = 0;  // 1 or 2: nothing else can be played
  int rate = 0;      // frames a second
};

struct PcmClip {
  PcmFormat format;
  std::vector<std::int16_t> samples;  // interleaved, `channels` samples to a frame
  [[nodiscard]] std::size_t frames() const {
    return format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels) : 0;
  }
};

class OggDecoder {
 public:
  // Null when the file is missing, is no Ogg Vorbis stream, or has a format we cannot play.
  static std::unique_ptr<OggDecoder> open(const std::filesystem::path& file);
  // The whole file decoded; nothing when it cannot be opened or holds no sound at all.
  static std::optional<PcmClip> decodeAll(const std::filesystem::path& file);

  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  OggDecoder(OggDecoder&&) = delete;
  OggDecoder& operator=(OggDecoder&&) = delete;
  ~OggDecoder();

  [[nodiscard]] PcmFormat format() const { return format_; }
  // Fills `out` from the front with whole frames; returns the frames written, fewer than fit
  // only at the end of the stream.
  std::size_t read(std::span<std::int16_t> out);
  // Back to the first frame; false when the stream cannot seek.
  bool rewind();

 private:
  struct Stream;
  explicit OggDecoder(std::unique_ptr<Stream> stream, PcmFormat format);
  std::unique_ptr<Stream> stream_;
  PcmFormat format_;
  bool ended_ = false;
};

}  // namespace lumora
