#include "ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>

namespace lumora {

namespace {

constexpr int kBytesPerSample = 2;
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int kSigned = 1;
// ov_read hands out at most one Vorbis packet a call; this many frames are decoded between
// checks for the end of the buffer when a whole file is read.
constexpr std::size_t kDecodeChunkFrames = 4096;

bool playable(const vorbis_info* info) {
  return info != nullptr && (info->channels == 1 || info->channels == 2) && info->rate > 0;
}

}  // namespace

struct OggDecoder::Stream {
  OggVorbis_File file{};
  int link = 0;
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  Stream(Stream&&) = delete;
  Stream& operator=(Stream&&) = delete;
  ~Stream() { ov_clear(&file); }
};

std::unique_ptr<OggDecoder> OggDecoder::open(const std::filesystem::path& file) {
  std::FILE* handle = std::fopen(file.c_str(), "rb");
  if (handle == nullptr) return nullptr;
  auto stream = std::make_unique<Stream>();
  // On success the stream owns the handle and ov_clear closes it. On failure the handle is still
  // ours, and vorbisfile has already cleared the stream, which may safely be cleared again.
  if (ov_open_callbacks(handle, &stream->file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(handle);
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file, -1);
  if (!playable(info)) return nullptr;
  const PcmFormat format{info->channels, static_cast<int>(info->rate)};
  return std::unique_ptr<OggDecoder>(new OggDecoder(std::move(stream), format));
}

OggDecoder::OggDecoder(std::unique_ptr<Stream> stream, PcmFormat format)
    : stream_(std::move(stream)), format_(format) {}

OggDecoder::~OggDecoder() = default;

std::size_t OggDecoder::read(std::span<std::int16_t> out) {
  const auto channels = static_cast<std::size_t>(format_.channels);
  const std::size_t wanted = out.size() / channels * channels;
  std::size_t done = 0;
  while (!ended_ && done < wanted) {
    int link = stream_->link;
    const auto bytes = static_cast<int>((wanted - done) * kBytesPerSample);
    const long got = ov_read(&stream_->file, reinterpret_cast<char*>(out.data() + done), bytes,
                             kBigEndian, kBytesPerSample, kSigned, &link);
    if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    if (got <= 0) {
      ended_ = true;
      break;
    }
    if (link != stream_->link) {
      // A chained file whose next part has another format cannot go on in the same buffers.
      const vorbis_info* info = ov_info(&stream_->file, link);
      if (!playable(info) || info->channels != format_.channels || info->rate != format_.rate) {
        ended_ = true;
        break;
      }
      stream_->link = link;
    }
    done += static_cast<std::size_t>(got) / kBytesPerSample;
  }
  return done / channels;
}

bool OggDecoder::rewind() {
  if (ov_seekable(&stream_->file) == 0 || ov_pcm_seek(&stream_->file, 0) != 0) return false;
  stream_->link = 0;
  ended_ = false;
  return true;
}

std::optional<PcmClip> OggDecoder::decodeAll(const std::filesystem::path& file) {
  auto decoder = open(file);
  if (!decoder) return std::nullopt;
  PcmClip clip{decoder->format(), {}};
  const auto channels = static_cast<std::size_t>(clip.format.channels);
  const ogg_int64_t total = ov_pcm_total(&decoder->stream_->file, -1);
  if (total > 0) clip.samples.reserve(static_cast<std::size_t>(total) * channels);
  std::size_t frames = 0;
  for (;;) {
    clip.samples.resize((frames + kDecodeChunkFrames) * channels);
    const std::size_t got = decoder->read(
        std::span(clip.samples).subspan(frames * channels, kDecodeChunkFrames * channels));
    frames += got;
    if (got < kDecodeChunkFrames) break;
  }
  clip.samples.resize(frames * channels);
  if (frames == 0) return std::nullopt;
  return clip;
}

}  // namespace lumora
