/*
 * Measures how far the picture on the screen is from the same tree drawn afresh. Both pictures use
 * the one screen, so the first is read back before it is cleared and drawn over. The caller's
 * render target is put back before the pixels are compared.
 */
#include "picture_compare.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdl_canvas.h"

namespace lumora {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr double kPeak = 255.0;

std::vector<std::uint32_t> readPixels(SDL_Renderer& renderer, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  // Rows are packed without padding, so the pixel at x, y lies at y * width + x.
  if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           width * kBytesPerPixel) != 0) {
    throw std::runtime_error(std::string("cannot read a picture back: ") + SDL_GetError());
  }
  return pixels;
}

}  // namespace

PictureDifference screenAgainstWhole(SdlCanvas& canvas, const DisplayObject& root,
                                     const Matrix& view, std::uint32_t background) {
  SDL_Renderer& renderer = canvas.sdlRenderer();
  SDL_Texture* previous = SDL_GetRenderTarget(&renderer);
  SDL_SetRenderTarget(&renderer, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  const std::vector<std::uint32_t> shown = readPixels(renderer, width, height);
  // On the screen itself: a texture target rounds the edges of shapes otherwise.
  SDL_SetRenderDrawColor(&renderer, static_cast<Uint8>((background >> 16U) & 0xFFU),
                         static_cast<Uint8>((background >> 8U) & 0xFFU),
                         static_cast<Uint8>(background & 0xFFU), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer);
  canvas.renderPlainly(root, view);
  const std::vector<std::uint32_t> drawn = readPixels(renderer, width, height);
  SDL_SetRenderTarget(&renderer, previous);

  PictureDifference d;
  double squares = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    bool differs = false;
    // Red, green and blue; the alpha in the top byte is left out.
    for (const unsigned shift : {16U, 8U, 0U}) {
      const int a = static_cast<int>((shown[i] >> shift) & 0xFFU);
      const int b = static_cast<int>((drawn[i] >> shift) & 0xFFU);
      const int e = std::abs(a - b);
      // Summed as a double because an int would overflow: 1200 x 720 pixels can reach about
      // 1.7e11.
      squares += static_cast<double>(e) * e;
      if (e > d.mostChannel) d.mostChannel = e;
      differs = differs || e != 0;
    }
    if (differs) ++d.pixelsDiffering;
  }
  // Equal pictures keep the default of infinity, and an empty one never divides by zero. If each
  // pixel is off by 1 in one channel, the mean square is 1/3 and the result about 52.9 dB.
  if (squares > 0) {
    const double meanSquare = squares / (3.0 * static_cast<double>(shown.size()));
    d.psnrDb = 10 * std::log10(kPeak * kPeak / meanSquare);
  }
  return d;
}

}  // namespace lumora
