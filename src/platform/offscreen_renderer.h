// The real renderer with no screen: pictures of display trees in memory or as PNG files, for
// the preview tool and for pictures taken by tests.
//
// Guarantees: it draws through the GPU renderer that the game uses (OpenGL; with no display,
// SDL's offscreen video driver provides it through EGL), and falls back to SDL's software renderer
// only when no accelerated one can be had (SDL_VIDEODRIVER=dummy, or no GL at all), saying so
// once on standard error. A driver named in SDL_VIDEODRIVER is respected. Failures to start
// throw std::runtime_error naming what failed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/bitmap_data.h"
#include "display/library.h"
#include "sdl_canvas.h"
#include "sdl_handles.h"
#include "sdl_renderer.h"

namespace lumora {

class OffscreenRenderer final {
 public:
  OffscreenRenderer(const Library& library, std::string fontDir);
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  OffscreenRenderer(OffscreenRenderer&&) = delete;
  OffscreenRenderer& operator=(OffscreenRenderer&&) = delete;
  ~OffscreenRenderer();

  // Draws objects into bitmaps, for a device that offers one to the game.
  [[nodiscard]] Renderer& renderer() { return *bitmaps_; }
  [[nodiscard]] SdlCanvas& canvas() { return *canvas_; }
  // The SDL render driver in use, such as "opengl" or "software".
  [[nodiscard]] const std::string& driver() const { return driver_; }
  [[nodiscard]] bool accelerated() const { return accelerated_; }

  // `area` of `root`'s own coordinates at `scale` pixels a point, over `background`.
  BitmapData picture(const DisplayObject& root, const Rect& area, double scale = 1,
                     std::uint32_t background = 0xFFFFFFFF);
  // The same into a PNG file; false (and the reason in error()) when it cannot be written.
  bool savePng(const DisplayObject& root, const Rect& area, double scale, const std::string& file);
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  // SDL's video, started for this renderer and stopped after everything made with it is gone.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    Video(Video&&) = delete;
    Video& operator=(Video&&) = delete;
    ~Video();
  };

  Video video_;
  WindowHandle window_;
  RendererHandle sdl_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlRenderer> bitmaps_;
  std::string driver_;
  bool accelerated_ = false;
  int maxTexture_ = 0;
  std::string error_;
};

}  // namespace lumora
