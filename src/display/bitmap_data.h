// Pixels in memory: 0xAARRGGBB, not premultiplied, row by row.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "geometry.h"

namespace lumora {

class DisplayObject;
class Renderer;

class BitmapData {
 public:
  BitmapData(int width, int height, std::uint32_t fill = 0xFFFFFFFF);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t argb);
  [[nodiscard]] const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  [[nodiscard]] std::vector<std::uint32_t>& pixels() { return pixels_; }
  void fill(std::uint32_t argb);

  // Copies a rectangle of `source` so that its corner lands on `dest`; whole pixels, clipped.
  void copyPixels(const BitmapData& source, int srcX, int srcY, int width, int height, int destX,
                  int destY);
  // Draws an object in its own coordinates (then through `matrix`) over these pixels.
  void draw(const DisplayObject& object, Renderer& renderer, const Matrix& matrix = {});

  // Grows whenever the pixels change, so that a renderer knows when to upload them again.
  // Versions are unique across all bitmaps, so that a new bitmap made where a freed one lay is
  // never taken for it.
  [[nodiscard]] std::uint64_t version() const { return version_; }
  void touch() { version_ = nextVersion(); }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  static std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }
  std::uint64_t version_ = nextVersion();
};

}  // namespace lumora
