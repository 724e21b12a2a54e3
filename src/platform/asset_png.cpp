#include "asset_png.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace lumora {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kTypeBytes = 4;
constexpr std::size_t kCrcBytes = 4;
constexpr std::uint32_t kHeaderLength = 13;
constexpr std::uint32_t kLargestChunk = 0x7fffffff;  // the format's own limit

std::uint32_t bigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// The CRC-32 that PNG uses (the one of zip and Ethernet), a byte at a time through a table.
class Crc32 {
 public:
  Crc32() {
    constexpr std::uint32_t kPolynomial = 0xedb88320;
    for (std::uint32_t n = 0; n < table_.size(); ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
      table_[n] = c;
    }
  }
  [[nodiscard]] std::uint32_t of(const std::uint8_t* data, std::size_t size) const {
    std::uint32_t c = 0xffffffff;
    for (std::size_t i = 0; i < size; ++i) c = table_[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffff;
  }

 private:
  std::array<std::uint32_t, 256> table_{};
};

}  // namespace

std::optional<PngSize> checkPngStructure(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "missing";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    problem = "not a PNG";
    return std::nullopt;
  }
  static const Crc32 crc;
  std::optional<PngSize> size;
  std::size_t at = kSignature.size();
  while (true) {
    if (bytes.size() - at < kLengthBytes + kTypeBytes) {
      problem = "cut short before its end";
      return std::nullopt;
    }
    const std::uint32_t length = bigEndian(&bytes[at]);
    const std::uint8_t* type = &bytes[at + kLengthBytes];
    if (length > kLargestChunk ||
        bytes.size() - at - kLengthBytes - kTypeBytes < length + kCrcBytes) {
      problem = "cut short before its end";
      return std::nullopt;
    }
    const std::uint8_t* data = type + kTypeBytes;
    if (crc.of(type, kTypeBytes + length) != bigEndian(data + length)) {
      problem = "damaged (a chunk's CRC is wrong)";
      return std::nullopt;
    }
    const std::string name(type, type + kTypeBytes);
    if (!size) {
      if (name != "IHDR" || length != kHeaderLength) {
        problem = "not a PNG (no header first)";
        return std::nullopt;
      }
      size = PngSize{static_cast<int>(bigEndian(data)), static_cast<int>(bigEndian(data + 4))};
    }
    if (name == "IEND") return size;
    at += kLengthBytes + kTypeBytes + length + kCrcBytes;
  }
}

}  // namespace lumora
