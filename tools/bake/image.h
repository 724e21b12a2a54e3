// Pixels of a baked drawing or an atlas page: 0xAARRGGBB, straight (not premultiplied) alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora::bake {

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
  [[nodiscard]] int width() const { return right - left; }
  [[nodiscard]] int height() const { return bottom - top; }
};

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, std::uint32_t argb) { pixels_[index(x, y)] = argb; }
  [[nodiscard]] static int alphaOf(std::uint32_t argb) { return static_cast<int>(argb >> 24); }

  // The smallest box holding every pixel with any alpha; empty when there is none.
  [[nodiscard]] PixelBox inkBox() const;
  // The box's pixels, with `border` transparent pixels added on every side.
  [[nodiscard]] Image cropped(const PixelBox& box, int border) const;
  // Gives transparent pixels next to ink the ink's colour (alpha stays 0), so that bilinear
  // sampling across an edge mixes in the drawing's own colour instead of black.
  void bleedEdges(int passes);
  // Copies all of `source` with its corner at (x, y); the caller keeps it inside.
  void blit(const Image& source, int x, int y);

  // Writes a PNG with straight alpha, keeping the colour of transparent pixels.
  void writePng(const std::string& path) const;

 private:
  [[nodiscard]] std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace lumora::bake
