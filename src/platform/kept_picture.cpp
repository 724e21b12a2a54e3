/*
 * Sizes the kept picture, lists what the tree draws now in after_, and compares that with before_
 * to find the boxes to draw again. The lists are then swapped, so the new one tells what hides
 * each box and is what the next paint compares with. Drawing goes straight to the render target
 * set on entry, or to picture_, which is then copied there whole. The remembered size also tells
 * whether the old picture can be built upon: a mismatch makes the next one whole.
 */
#include "kept_picture.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lumora {

namespace {

SDL_Color opaque(std::uint32_t rgb) {
  return {static_cast<Uint8>((rgb >> 16U) & 0xFFU), static_cast<Uint8>((rgb >> 8U) & 0xFFU),
          static_cast<Uint8>(rgb & 0xFFU), SDL_ALPHA_OPAQUE};
}

// SDL wants a size where a box has its far edges: left 10 and right 14 give a width of 4.
SDL_Rect sdlRect(const PixelBox& b) { return {b.left, b.top, b.right - b.left, b.bottom - b.top}; }

}  // namespace

bool KeptPicture::paint(SdlCanvas& canvas, const DisplayObject& root, const Matrix& view,
                        std::uint32_t background, bool whole) {
  SDL_Renderer& renderer = canvas.sdlRenderer();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  const bool fresh = ensureSize(renderer, width, height);
  const PixelBox screen{0, 0, width, height};
  // The lengths of (a, b) and (c, d) give the scale along each axis even when the view is turned:
  // (0, 2) counts as 2, just as (2, 0) does.
  after_.collect(root, view, std::hypot(view.a, view.b), std::hypot(view.c, view.d), screen);
  std::vector<PixelBox> boxes{screen};
  if (!whole && !fresh && background == background_) {
    // No value leaves the whole screen in boxes, while an empty list means that nothing changed.
    if (auto areas = damage_.damage(before_.items(), after_.items(), screen)) {
      boxes = std::move(*areas);
    }
  }
  background_ = background;
  std::swap(before_, after_);
  if (boxes.empty()) {
    ++stats_.unchanged;
    return false;
  }

  // Each area from the last item that hides it whole, if any.
  std::vector<SdlCanvas::Area> areas;
  stats_.lastPixels = 0;
  const double fraction = canvas.pageFraction(view);
  for (const PixelBox& b : boxes) {
    areas.push_back({sdlRect(b), before_.firstShownIn(b, canvas.opacity(), fraction)});
    stats_.lastPixels += b.area();
    if (areas.back().hiddenFrom) ++stats_.hiddenAreas;
  }
  // The conditional yields the counter itself, so one ++ raises one of the two; damage that came
  // back as the full screen counts as whole.
  ++(boxes.front() == screen ? stats_.whole : stats_.partial);

  SDL_Texture* screenTarget = SDL_GetRenderTarget(&renderer);
  if (!onScreen_) SDL_SetRenderTarget(&renderer, picture_.get());
  try {
    canvas.renderAreas(root, view, areas, opaque(background));
  } catch (...) {
    SDL_SetRenderTarget(&renderer, screenTarget);
    width_ = 0;  // what the picture holds is unknown: the next one is drawn whole
    throw;
  }
  if (!onScreen_) {
    SDL_SetRenderTarget(&renderer, screenTarget);
    SDL_RenderCopy(&renderer, picture_.get(), nullptr, nullptr);
  }
  return true;
}

// Whether the picture is new at this size (and holds nothing yet).
bool KeptPicture::ensureSize(SDL_Renderer& renderer, int width, int height) {
  if (!onScreen_) return ensureTexture(renderer, width, height);
  const bool fresh = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  return fresh;
}

// A texture of the screen's size; true when it was made anew.
bool KeptPicture::ensureTexture(SDL_Renderer& renderer, int width, int height) {
  if (picture_ && width == width_ && height == height_) return false;
  picture_.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height));
  if (!picture_) {
    throw std::runtime_error("cannot keep a picture of " + std::to_string(width) + "x" +
                             std::to_string(height) + ": " + SDL_GetError());
  }
  // The copy replaces the pixels under it instead of blending, so nothing of an older back buffer
  // shows through.
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace lumora
