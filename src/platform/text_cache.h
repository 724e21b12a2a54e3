// Lettering for text fields with SDL2_ttf.
//
// Guarantees: a text is rendered once for each (text, font, alignment, pixel size) while it keeps
// being drawn, white on transparent (the canvas tints it), so a colour change costs nothing. A
// font opens once per pixel size. What has not been asked for during `kKeepFrames` frames is
// dropped, so counting clocks and zooms do not pile up textures. A font file that cannot be
// opened throws std::runtime_error naming it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "display/symbol_def.h"
#include "sdl_handles.h"

namespace lumora {

class TextCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 50;

  // A rendered text, in pixels; no texture for a text with no ink.
  struct Lettering {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer& renderer, std::string fontDir);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  TextCache(TextCache&&) = delete;
  TextCache& operator=(TextCache&&) = delete;
  ~TextCache();

  Lettering get(const TextStyle& style, int pixelSize);
  // Opens every font once, so that a missing one is found before anything is drawn.
  void preload();
  // Ends a frame: forgets what was not used for a while.
  void endFrame();

  [[nodiscard]] int renders() const { return renders_; }  // texts rendered so far
  [[nodiscard]] std::size_t cached() const { return texts_.size(); }

 private:
  struct Entry {
    TextureHandle texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Font {
    FontHandle font;
    std::uint64_t lastUsed = 0;
  };

  TTF_Font& font(const std::string& weight, int pixelSize);
  [[nodiscard]] std::string fontFile(const std::string& weight) const;
  Entry render(const TextStyle& style, int pixelSize);

  SDL_Renderer& renderer_;
  std::string fontDir_;
  std::unordered_map<std::string, Entry> texts_;
  std::unordered_map<std::string, Font> fonts_;
  std::string key_;  // reused for look-ups, so that a hit allocates nothing
  std::uint64_t frame_ = 0;
  int renders_ = 0;
};

}  // namespace lumora
