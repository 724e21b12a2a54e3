/*
 * Holds glow textures in a flat list searched from the front, each stamped with the frame that
 * last used it. The stamps decide what leaves: endFrame() drops entries by age, and keep() calls
 * makeRoomFor() to drop them by size. pixels_ must change with every insertion and removal,
 * because the budget test relies on it.
 */
#include "glow_cache.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lumora {

namespace {

constexpr int kBytesPerPixel = 4;

bool same(const GlowCache::Key& a, const GlowCache::Key& b) {
  return SDL_RectEquals(&a.area, &b.area) == SDL_TRUE && a.pixelsPerPointX == b.pixelsPerPointX &&
         a.pixelsPerPointY == b.pixelsPerPointY && a.drawn == b.drawn && a.filters == b.filters;
}

std::size_t pixelsOf(const SDL_Rect& area) {
  return static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h);
}

}  // namespace

SDL_Texture* GlowCache::find(const Key& key, std::uint64_t frame) {
  for (Entry& e : entries_) {
    if (same(e.key, key)) {
      // The new stamp also protects the texture from makeRoomFor() for the rest of this frame.
      e.lastUsed = frame;
      return e.texture.get();
    }
  }
  return nullptr;
}

SDL_Texture& GlowCache::keep(SDL_Renderer& renderer, const Key& key,
                             std::span<const std::uint32_t> pixels, std::uint64_t frame) {
  // No search for an equal key is made here, so call find() first or the picture is stored twice.
  makeRoomFor(pixelsOf(key.area), frame);
  TextureHandle t(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    key.area.w, key.area.h));
  if (!t) throw std::runtime_error(std::string("cannot make a glow texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
  SDL_UpdateTexture(t.get(), nullptr, pixels.data(), key.area.w * kBytesPerPixel);
  pixels_ += pixelsOf(key.area);
  entries_.push_back(Entry{key, std::move(t), frame});
  return *entries_.back().texture;
}

void GlowCache::endFrame(std::uint64_t frame) {
  std::erase_if(entries_, [this, frame](const Entry& e) {
    // Adding on the left avoids unsigned wrap-around in early frames. An entry last used in frame
    // 100 survives endFrame(150) and goes at 151.
    if (e.lastUsed + kKeepFrames >= frame) return false;
    pixels_ -= pixelsOf(e.key.area);
    return true;
  });
}

// Lets go of the entries used longest ago, but of none drawn in `frame` (the batch under way may
// still hold them), until `pixels` more fit in the budget or none is left to let go.
void GlowCache::makeRoomFor(std::size_t pixels, std::uint64_t frame) {
  while (pixels_ + pixels > kPixelBudget) {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
    // If even the oldest was used in this frame, all were, and the new picture is kept over
    // budget.
    if (oldest == entries_.end() || oldest->lastUsed >= frame) return;
    pixels_ -= pixelsOf(oldest->key.area);
    entries_.erase(oldest);
  }
}

}  // namespace lumora
