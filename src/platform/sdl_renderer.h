// Drawing display objects into bitmaps with the GPU, for snapshots and photos.
//
// Guarantees: drawToBitmap draws the object in its own coordinates, through the matrix, over the
// bitmap's pixels at one pixel per point, and puts the result back into the bitmap (straight
// alpha; opaque pixels stay exact). The renderer's current target is the same afterwards.
// Failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <vector>

#include "display/render.h"
#include "sdl_canvas.h"

namespace lumora {

class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SdlCanvas& canvas) : canvas_(canvas) {}

  void drawToBitmap(const DisplayObject& object, const Matrix& m, BitmapData& target) override;
  // The same through a view that maps points to the bitmap's pixels (glows blur by its scale).
  void draw(const DisplayObject& object, const Matrix& view, const Matrix& m, BitmapData& target);

 private:
  SDL_Texture& targetTexture(int width, int height);

  SdlCanvas& canvas_;
  TextureHandle target_;  // kept while bitmaps keep one size
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace lumora
