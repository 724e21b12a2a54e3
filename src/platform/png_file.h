// Bitmaps to and from PNG files (straight alpha, as the files hold it).
#pragma once

#include <optional>
#include <string>

#include "display/bitmap_data.h"

namespace lumora {

// Writes the bitmap; on failure returns false and puts the reason in `error` when given.
bool writePng(const BitmapData& bitmap, const std::string& file, std::string* error = nullptr);
// Reads a PNG (or any image SDL2_image knows); nothing when it cannot.
std::optional<BitmapData> readPng(const std::string& file, std::string* error = nullptr);

}  // namespace lumora
