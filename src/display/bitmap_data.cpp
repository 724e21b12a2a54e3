/*
 * Keeps a rectangle of pixels in one vector, the pixel at (x, y) lying at y * width + x, and moves
 * the version on after writes so that a renderer can see the change. Single pixels and block
 * copies are clipped silently, while a size without pixels is refused on construction. Code that
 * writes through the mutable pixels() has to call touch() itself.
 */
#include "bitmap_data.h"

#include <algorithm>
#include <stdexcept>

#include "render.h"

namespace lumora {

BitmapData::BitmapData(int width, int height, std::uint32_t fillColour)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("bitmap with no pixels");
  // Both sides are widened first, so the product is not computed in int.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fillColour);
}

std::uint32_t BitmapData::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void BitmapData::setPixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = argb;
  touch();
}

void BitmapData::fill(std::uint32_t argb) {
  std::fill(pixels_.begin(), pixels_.end(), argb);
  touch();
}

void BitmapData::copyPixels(const BitmapData& source, int srcX, int srcY, int width, int height,
                            int destX, int destY) {
  // Clip against the source, then against this bitmap, moving both corners together.
  const int left = std::max({0, -srcX, -destX});
  const int top = std::max({0, -srcY, -destY});
  // With srcX -2, destX 0 and width 5 on bitmaps 10 wide, left is 2 and right is min(5, 12, 10) =
  // 5: source columns 0 to 2 land on columns 2 to 4.
  const int right = std::min({width, source.width_ - srcX, width_ - destX});
  const int bottom = std::min({height, source.height_ - srcY, height_ - destY});
  for (int row = top; row < bottom; ++row) {
    const auto* from = &source.pixels_[static_cast<std::size_t>(srcY + row) *
                                           static_cast<std::size_t>(source.width_) +
                                       static_cast<std::size_t>(srcX + left)];
    auto* to = &pixels_[static_cast<std::size_t>(destY + row) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(destX + left)];
    if (right > left) std::copy(from, from + (right - left), to);
  }
  // The version moves on even when clipping left nothing to copy.
  touch();
}

void BitmapData::draw(const DisplayObject& object, Renderer& renderer, const Matrix& matrix) {
  renderer.drawToBitmap(object, matrix, *this);
  touch();
}

}  // namespace lumora
