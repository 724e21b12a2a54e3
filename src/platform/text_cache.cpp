/*
 * Keeps rendered texts as textures, and the fonts they were rendered with, each stamped with the
 * frame of its last use. A lookup that misses opens the font if need be, renders the text in
 * white, which takes on any colour multiplied in when drawn, and stores the texture. The end of
 * each frame moves the count on and now and then drops what has gone unused.
 */
#include "text_cache.h"

#include "font_files.h"

#include <stdexcept>

namespace lumora {

namespace {

constexpr int kProbeSize = 20;

int wrapAlign(TextStyle::Align a) {
  switch (a) {
    case TextStyle::Align::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextStyle::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextStyle::Align::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
  // TTF_Init counts its callers, so that this cache and others can share the library.
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// Fonts must be closed before TTF_Quit, but the members' own destructors run only after this body,
// hence the explicit clearing.
TextCache::~TextCache() {
  texts_.clear();
  fonts_.clear();
  TTF_Quit();
}

std::string TextCache::fontFile(const std::string& weight) const {
  for (const auto& w : kFontFiles) {
    if (weight == w.weight) return fontDir_ + "/" + w.file;
  }
  throw std::runtime_error("unknown font weight \"" + weight + "\" (regular, medium or bold)");
}

TTF_Font& TextCache::font(const std::string& weight, int pixelSize) {
  std::string key = weight + "/" + std::to_string(pixelSize);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    const std::string file = fontFile(weight);
    FontHandle f(TTF_OpenFont(file.c_str(), pixelSize));
    if (!f) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    it = fonts_.emplace(std::move(key), Font{std::move(f), 0}).first;
  }
  it->second.lastUsed = frame_;
  return *it->second.font;
}

// One size per weight is enough to show that its file opens; other sizes are opened when first
// asked for.
void TextCache::preload() {
  for (const auto& w : kFontFiles) font(w.weight, kProbeSize);
}

TextCache::Lettering TextCache::get(const TextStyle& style, int pixelSize) {
  key_.clear();
  key_.append(style.font).append(1, '\x1f').append(std::to_string(pixelSize));
  key_.append(1, static_cast<char>('0' + static_cast<int>(style.align))).append(style.text);
  auto it = texts_.find(key_);
  if (it == texts_.end()) it = texts_.emplace(key_, render(style, pixelSize)).first;
  it->second.lastUsed = frame_;
  // The cache still owns the texture: the pointer holds until endFrame drops the entry, and is
  // null for an entry without one.
  return {it->second.texture.get(), it->second.width, it->second.height};
}

TextCache::Entry TextCache::render(const TextStyle& style, int pixelSize) {
  // The alignment stays set on the font, which texts of other alignments share, so it is set
  // before each rendering.
  TTF_Font& f = font(style.font, pixelSize);
  TTF_SetFontWrappedAlign(&f, wrapAlign(style.align));
  // A wrap length of 0 breaks lines only at the text's own line breaks.
  SurfaceHandle surface(
      TTF_RenderUTF8_Blended_Wrapped(&f, style.text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
  ++renders_;
  Entry e;
  if (!surface) return e;  // a text of no glyphs: nothing to draw
  e.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!e.texture)
    throw std::runtime_error(std::string("cannot make a text texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
  e.width = surface->w;
  e.height = surface->h;
  return e;
}

void TextCache::endFrame() {
  ++frame_;
  // Sweeping only every kKeepFrames frames means an entry outlives its last use by up to twice
  // that. With 100, one last used in frame 99 goes at 200, but one used in frame 100 stays until
  // 300.
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(texts_,
                [this](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
  // A font can go while its texts stay, since their textures hold their own pixels; finding a text
  // in the cache does not renew its font's stamp.
  std::erase_if(fonts_,
                [this](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace lumora
