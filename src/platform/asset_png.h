// A PNG's structure checked without decoding it: the signature, a header first, every chunk whole
// and with its CRC right, and the end chunk. That finds a truncated or damaged page in a few
// milliseconds, before a decoder would fail on it halfway and in several lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumora {

struct PngSize {
  int width = 0;
  int height = 0;
};

// The size from the header, or nothing with the problem in `problem`.
std::optional<PngSize> checkPngStructure(const std::filesystem::path& file, std::string& problem);

}  // namespace lumora
