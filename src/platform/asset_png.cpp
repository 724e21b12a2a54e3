/*
 * Reads a PNG into memory and walks its chunks, comparing the CRC of each with the stored one,
 * until it meets IEND. The first chunk must be the header, which supplies the size returned at the
 * end. A failure returns nothing and leaves a short reason without the file's name, which
 * readSheet puts in front.
 */
#include "asset_png.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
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

// The CRC-32 that PNG uses (the one of zip and Ethernet), eight bytes at a time through eight
// tables ("slicing by eight"): the pages are checked on every start, and a byte at a time costs
// several times as long.
class Crc32 {
 public:
  // The first table holds the remainder of a single byte, and table t that of the byte followed by
  // t zero bytes. This is what lets of() look up eight bytes separately and combine them by XOR.
  Crc32() {
    constexpr std::uint32_t kPolynomial = 0xedb88320;
    for (std::uint32_t n = 0; n < kTableSize; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
      tables_[0][n] = c;
    }
    for (std::size_t t = 1; t < tables_.size(); ++t) {
      for (std::uint32_t n = 0; n < kTableSize; ++n) {
        const std::uint32_t c = tables_[t - 1][n];
        tables_[t][n] = tables_[0][c & 0xff] ^ (c >> 8);
      }
    }
  }
  [[nodiscard]] std::uint32_t of(const std::uint8_t* data, std::size_t size) const {
    std::uint32_t c = 0xffffffff;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      // Assembled by shifts, lowest byte first, so the result does not depend on the machine's
      // byte order. The running value mixes with these four bytes only. The first byte has seven
      // after it and uses table 7, the last uses table 0.
      const std::uint32_t low =
          c ^ (std::uint32_t{data[i]} | std::uint32_t{data[i + 1]} << 8 |
               std::uint32_t{data[i + 2]} << 16 | std::uint32_t{data[i + 3]} << 24);
      c = tables_[7][low & 0xff] ^ tables_[6][(low >> 8) & 0xff] ^ tables_[5][(low >> 16) & 0xff] ^
          tables_[4][low >> 24] ^ tables_[3][data[i + 4]] ^ tables_[2][data[i + 5]] ^
          tables_[1][data[i + 6]] ^ tables_[0][data[i + 7]];
    }
    for (; i < size; ++i) c = tables_[0][(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffff;
  }

 private:
  static constexpr std::uint32_t kTableSize = 256;
  std::array<std::array<std::uint32_t, kTableSize>, 8> tables_{};
};

}  // namespace

std::optional<PngSize> checkPngStructure(const std::filesystem::path& file, std::string& problem) {
  // Opening at the end makes tellg() below give the file's size. The read then needs the seek back
  // to the start.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    problem = "missing";
    return std::nullopt;
  }
  // Read whole at once: byte by byte through the stream costs more than the check itself.
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    problem = "not a PNG";
    return std::nullopt;
  }
  // Built by the first call that gets this far and shared by later ones, so the tables are
  // computed once.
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
    // The length and type bytes were counted just above, so the subtraction cannot wrap. The same
    // check keeps `at` within the file on the next round.
    if (length > kLargestChunk ||
        bytes.size() - at - kLengthBytes - kTypeBytes < length + kCrcBytes) {
      problem = "cut short before its end";
      return std::nullopt;
    }
    const std::uint8_t* data = type + kTypeBytes;
    // The CRC covers the type and the data, but not the length.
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
    // The header chunk takes 4 + 4 + 13 + 4 = 25 bytes, so after the 8 of the signature the second
    // chunk starts at 33.
    at += kLengthBytes + kTypeBytes + length + kCrcBytes;
  }
}

}  // namespace lumora
