/*
 * Draws an object over a bitmap by a round trip: the bitmap's pixels go premultiplied into a
 * target texture, the canvas renders over them, and the result is read back, made straight again
 * and copied into the bitmap. The texture and the pixel buffer are kept for the next call. A throw
 * on the way leaves the bitmap's pixels as they were.
 */
#include "sdl_renderer.h"

#include <stdexcept>

#include "display/bitmap_data.h"
#include "pixel_alpha.h"

namespace lumora {

namespace {

constexpr int kBytesPerPixel = 4;

// Puts the renderer's target back on every way out.
class TargetGuard {
 public:
  // A null previous target stands for the window, and setting null again goes back to it.
  explicit TargetGuard(SDL_Renderer& r) : renderer_(r), previous_(SDL_GetRenderTarget(&r)) {}
  TargetGuard(const TargetGuard&) = delete;
  TargetGuard& operator=(const TargetGuard&) = delete;
  TargetGuard(TargetGuard&&) = delete;
  TargetGuard& operator=(TargetGuard&&) = delete;
  ~TargetGuard() { SDL_SetRenderTarget(&renderer_, previous_); }

 private:
  SDL_Renderer& renderer_;
  SDL_Texture* previous_;
};

}  // namespace

SDL_Texture& SdlRenderer::targetTexture(int width, int height) {
  if (!target_ || width != width_ || height != height_) {
    SDL_Renderer& r = canvas_.sdlRenderer();
    // A failed creation leaves target_ empty, so the next call tries again whatever width_ and
    // height_ still say.
    target_.reset(
        SDL_CreateTexture(&r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target_) {
      throw std::runtime_error(std::string("cannot make a ") + std::to_string(width) + "x" +
                               std::to_string(height) + " picture: " + SDL_GetError());
    }
    width_ = width;
    height_ = height;
  }
  return *target_;
}

void SdlRenderer::drawToBitmap(const DisplayObject& object, const Matrix& m, BitmapData& target) {
  draw(object, Matrix{}, m, target);
}

void SdlRenderer::draw(const DisplayObject& object, const Matrix& view, const Matrix& m,
                       BitmapData& target) {
  SDL_Renderer& r = canvas_.sdlRenderer();
  const TargetGuard guard(r);
  SDL_Texture& picture = targetTexture(target.width(), target.height());

  // The picture holds premultiplied colours, as blending straight ones over it keeps them so.
  pixels_.assign(target.pixels().begin(), target.pixels().end());
  premultiply(pixels_);
  SDL_UpdateTexture(&picture, nullptr, pixels_.data(), target.width() * kBytesPerPixel);

  SDL_SetRenderTarget(&r, &picture);
  canvas_.render(object, view, m);
  // This reads whatever target is current, so it must run before `guard` goes out of scope and
  // puts the old one back.
  if (SDL_RenderReadPixels(&r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(),
                           target.width() * kBytesPerPixel) != 0) {
    throw std::runtime_error(std::string("cannot read a picture back: ") + SDL_GetError());
  }
  unpremultiply(pixels_);
  std::copy(pixels_.begin(), pixels_.end(), target.pixels().begin());
  target.touch();
}

}  // namespace lumora
