/*
 * Draws display trees into bitmaps without a visible window. The constructor builds a chain in
 * which each part rests on the one before: SDL video, a hidden window, an SDL renderer, the canvas
 * and the bitmap renderer; the destructor takes it down in reverse. picture() works out the pixel
 * size, fills a bitmap with the background and draws into it, throwing on a size it cannot make.
 * savePng() wraps picture() and turns exceptions into false with a stored reason.
 */
#include "offscreen_renderer.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

#include "driver_hold.h"
#include "png_file.h"

namespace lumora {

namespace {

constexpr int kWindowSide = 16;  // the window only carries the GPU context

// Reads SDL's last error, so call it before another SDL call can replace the message.
std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

OffscreenRenderer::Video::Video() {
  // If video is already running, its driver stays and the hint is left alone; the init below then
  // only adds to SDL's count of users.
  const bool first = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  // With default priority the hint yields to SDL_VIDEODRIVER from the environment.
  if (first) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  // The result is kept so that the hint is reset on failure too, before the throw.
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (first) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed != 0) throw sdlError("cannot start video for offscreen pictures");
  keepVideoDriverLoaded();
}

// Gives up one count only, so video that others started goes on. As the first member, video_ is
// destroyed last, even when the outer constructor throws.
OffscreenRenderer::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

OffscreenRenderer::OffscreenRenderer(const Library& library, std::string fontDir) {
  window_.reset(
      SDL_CreateWindow("lumora pictures", 0, 0, kWindowSide, kWindowSide, SDL_WINDOW_HIDDEN));
  if (!window_) throw sdlError("cannot make an offscreen window");
  sdl_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (!sdl_) {
    // Said once a run: tests make many renderers.
    static bool told = false;
    if (!told) {
      std::cerr << "lumora: no GPU renderer (" << SDL_GetError()
                << "); pictures come from SDL's software renderer\n";
      told = true;
    }
    sdl_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!sdl_) throw sdlError("cannot make a renderer for offscreen pictures");
  }
  // Zeroed first: if SDL cannot fill it, the driver name is empty and maxTexture_ is 0, for which
  // picture() checks no limit.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_.get(), &info);
  driver_ = info.name != nullptr ? info.name : "";
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
  canvas_ = std::make_unique<SdlCanvas>(*sdl_, library, std::move(fontDir));
  bitmaps_ = std::make_unique<SdlRenderer>(*canvas_);
}

OffscreenRenderer::~OffscreenRenderer() {
  bitmaps_.reset();
  canvas_.reset();
  sdl_.reset();
  window_.reset();
}

BitmapData OffscreenRenderer::picture(const DisplayObject& root, const Rect& area, double scale,
                                      std::uint32_t background) {
  // Part pixels round up, but the small subtraction absorbs floating-point noise: 110 * 1.1 comes
  // out just above 121 and would otherwise give 122.
  const int w = static_cast<int>(std::ceil(area.width * scale - 1e-9));
  const int h = static_cast<int>(std::ceil(area.height * scale - 1e-9));
  if (w <= 0 || h <= 0) throw std::invalid_argument("a picture of no pixels");
  if (maxTexture_ > 0 && (w > maxTexture_ || h > maxTexture_)) {
    throw std::runtime_error("a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                             " pixels is larger than the renderer's " +
                             std::to_string(maxTexture_) + " a side; use a smaller scale");
  }
  BitmapData bitmap(w, h, background);
  const Matrix view = Matrix::scaling(scale, scale) * Matrix::translation(-area.x, -area.y);
  bitmaps_->draw(root, view, Matrix{}, bitmap);
  return bitmap;
}

// The background is picture()'s default. Read error() only after a false result.
bool OffscreenRenderer::savePng(const DisplayObject& root, const Rect& area, double scale,
                                const std::string& file) {
  try {
    return writePng(picture(root, area, scale), file, &error_);
  } catch (const std::exception& e) {
    error_ = e.what();
    return false;
  }
}

}  // namespace lumora
