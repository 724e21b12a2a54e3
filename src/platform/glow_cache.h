// Glowing pictures kept from one frame to the next.
//
// Reading a filtered picture back from the GPU waits for everything drawn before it, and its blur
// runs on the CPU: together they cost more than the rest of a frame. A control that pulses draws
// the same thing each frame under a short cycle of filters, so each pair of what was drawn and
// the filters' values is composited once and its result kept as a texture.
//
// Guarantees: a picture is found only for a key equal in every word of what was drawn, every
// value of every filter, the pixels per point and the area. Entries not asked for during
// kKeepFrames frames are dropped, and the least recently used (never one drawn in the frame under
// way) go while the kept ones come to more than kPixelBudget pixels, so that a room's glows do not
// stay once it has gone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/display_object.h"
#include "sdl_handles.h"

namespace lumora {

class GlowCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 50;
  static constexpr std::size_t kPixelBudget = std::size_t{1} << 20U;

  // What a filtered group drew and how it was filtered.
  struct Key {
    std::vector<std::uint64_t> drawn;  // the sources and vertices, word by word
    std::vector<GlowFilter> filters;
    double pixelsPerPointX = 1;
    double pixelsPerPointY = 1;
    SDL_Rect area{};  // in the target's pixels
  };

  // The composited picture of `key` (area.w × area.h pixels), or nullptr.
  SDL_Texture* find(const Key& key, std::uint64_t frame);
  // Keeps `pixels` (straight alpha ARGB, area.w × area.h) as the picture of `key`.
  SDL_Texture& keep(SDL_Renderer& renderer, const Key& key, std::span<const std::uint32_t> pixels,
                    std::uint64_t frame);
  // Drops what `frame` and those before it have not used for kKeepFrames frames.
  void endFrame(std::uint64_t frame);

  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Key key;
    TextureHandle texture;
    std::uint64_t lastUsed = 0;
  };

  void makeRoomFor(std::size_t pixels, std::uint64_t frame);

  std::vector<Entry> entries_;
  std::size_t pixels_ = 0;  // of the entries kept
};

}  // namespace lumora
