#include "sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>
#include <set>
#include <stdexcept>
#include <utility>

#include "display/leaves.h"
#include "memory_return.h"
#include "pixel_alpha.h"

namespace lumora {

namespace {

constexpr int kMaxTextPixels = 400;
constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;
constexpr double kAxisAligned = 1e-9;

Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

SDL_Color tint(std::uint32_t rgb, double alpha) {
  return {static_cast<Uint8>((rgb >> 16) & 0xFFU), static_cast<Uint8>((rgb >> 8) & 0xFFU),
          static_cast<Uint8>(rgb & 0xFFU), alphaByte(alpha)};
}

// Pages are loaded with as many pixels as the screen shows of them: the view's scale in steps of
// a quarter pixel a point, as a fraction of the bake's, so that a window dragged larger reloads
// them a few times at most. Drawings that a room enlarges look as soft as they would on a screen
// finer than the bake.
constexpr double kScaleStep = 0.25;
constexpr double kLeastFraction = 1.0 / 8;
constexpr double kRounding = 1e-9;

double pageFractionFor(double pixelsPerPoint) {
  const double stepped = std::ceil(pixelsPerPoint / kScaleStep - kRounding) * kScaleStep;
  return std::clamp(stepped / AtlasPage::kPixelsPerPoint, kLeastFraction, 1.0);
}

int scaledSide(int side, double fraction) {
  return std::max(1, static_cast<int>(std::lround(side * fraction)));
}

// What a page takes as a texture at `fraction` of its pixels a side.
std::size_t pageSize(const AtlasPage& page, double fraction) {
  return static_cast<std::size_t>(scaledSide(page.width, fraction)) *
         static_cast<std::size_t>(scaledSide(page.height, fraction)) * kBytesPerPixel;
}

// What a page holds while it is decoded: its pixels at the bake's size, and shrunk.
std::size_t decodeSize(const AtlasPage& page, double fraction) {
  return pageSize(page, 1) + (fraction < 1 ? pageSize(page, fraction) : 0);
}

// Along one axis, the drawing's point at `texel` of its page: at its first and last texels its
// own edges exactly, so that its parts meet the edges where the whole would have been drawn.
double pointAt(int texel, int first, int count, double origin, double size) {
  if (texel == first + count) return origin + size;
  return origin + (texel - first) * size / count;
}

std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// Where a decoded page is opaque or clear, at the bake's size.
PageOpacity::Cells opacityOf(const SDL_Surface& page) {
  const SDL_PixelFormat& f = *page.format;
  const auto* bytes = static_cast<const std::uint8_t*>(page.pixels);
  if (f.Amask == 0) {
    return PageOpacity::measure(page.w, page.h, [](int, int) { return std::uint8_t{255}; });
  }
  return PageOpacity::measure(page.w, page.h, [&](int x, int y) {
    std::uint32_t pixel = 0;
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * page.pitch +
                              static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
    std::memcpy(&pixel, bytes + at, sizeof pixel);
    return static_cast<std::uint8_t>((pixel & f.Amask) >> f.Ashift);
  });
}

// A page's pixels, shrunk to `fraction` of them a side, and where it is opaque or clear; any
// thread may decode one.
DecodedPage loadSurface(const std::string& file, double fraction) {
  SurfaceHandle decoded(IMG_Load(file.c_str()));
  if (!decoded) throw std::runtime_error("cannot load texture " + file + ": " + IMG_GetError());
  // Shrinking and measuring read 32-bit pixels.
  if (decoded->format->BytesPerPixel != kBytesPerPixel) {
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!decoded) throw sdlError("cannot convert texture " + file);
  }
  PageOpacity::Cells cells = opacityOf(*decoded);
  if (fraction >= 1) return {std::move(decoded), std::move(cells)};
  SurfaceHandle shrunk(SDL_CreateRGBSurfaceWithFormat(0, scaledSide(decoded->w, fraction),
                                                      scaledSide(decoded->h, fraction),
                                                      kBitsPerPixel, decoded->format->format));
  if (!shrunk || SDL_SoftStretchLinear(decoded.get(), nullptr, shrunk.get(), nullptr) != 0)
    throw sdlError("cannot shrink texture " + file);
  return {std::move(shrunk), std::move(cells)};
}

// The pages that a tree draws from, found by the same walk that draws it.
class PageCollector final : public Canvas {
 public:
  void drawDrawing(const DrawingDef& d, const Matrix& /*m*/, double alpha) override {
    if (drawsFromPage(d, alpha)) pages.insert(d.page);
  }
  void drawText(const TextField& /*t*/, const Matrix& /*m*/, double /*alpha*/) override {}
  void drawBitmap(const BitmapData& /*b*/, const Matrix& /*m*/, double /*alpha*/) override {}
  void beginFiltered(const std::vector<GlowFilter>& /*filters*/,
                     const Rect& /*stageBounds*/) override {}
  void endFiltered() override {}

  std::set<int> pages;
};

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, const Library& library, std::string fontDir)
    : renderer_(renderer), library_(library), text_(renderer, std::move(fontDir)) {
  // The PNG decoder is loaded here, on one thread, before pages are decoded on several.
  IMG_Init(IMG_INIT_PNG);
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::preload() { text_.preload(); }

void SdlCanvas::render(const DisplayObject& root, const Matrix& view, const Matrix& matrix) {
  beginFrame(view);
  const Area whole{{0, 0, outWidth_, outHeight_}, std::nullopt};
  drawAreas(root, view * matrix, std::span(&whole, 1), nullptr);
}

void SdlCanvas::renderPlainly(const DisplayObject& root, const Matrix& view) {
  plainly_ = true;
  try {
    render(root, view);
  } catch (...) {
    plainly_ = false;
    throw;
  }
  plainly_ = false;
}

void SdlCanvas::renderAreas(const DisplayObject& root, const Matrix& view,
                            std::span<const Area> areas, SDL_Color under) {
  beginFrame(view);
  drawAreas(root, view, areas, &under);
}

double SdlCanvas::pageFraction(const Matrix& view) const {
  return std::max(pageFraction_, pageFractionFor(std::max(std::hypot(view.a, view.b),
                                                          std::hypot(view.c, view.d))));
}

void SdlCanvas::beginFrame(const Matrix& view) {
  frameTarget_ = SDL_GetRenderTarget(&renderer_);
  if (frameTarget_ != nullptr) {
    SDL_QueryTexture(frameTarget_, nullptr, nullptr, &outWidth_, &outHeight_);
  } else {
    SDL_GetRendererOutputSize(&renderer_, &outWidth_, &outHeight_);
  }
  pixelsPerPointX_ = std::hypot(view.a, view.b);
  pixelsPerPointY_ = std::hypot(view.c, view.d);
  pageFraction_ = pageFraction(view);
  stats_.geometryCalls = 0;
  stats_.glows = 0;
  stats_.glowReadBacks = 0;
  open_ = 0;
  tracked_ = -1;
  skipped_ = 0;
}

// Each area in turn, cut to it; with `under`, each is filled with that colour first unless it
// starts from an item that hides it. An area that is the whole target is drawn uncut.
void SdlCanvas::drawAreas(const DisplayObject& root, const Matrix& m, std::span<const Area> areas,
                          const SDL_Color* under) {
  try {
    loadPagesOf(root, m);
    for (const Area& a : areas) {
      const SDL_Rect& area = a.box;
      const bool whole = area.x <= 0 && area.y <= 0 && area.x + area.w >= outWidth_ &&
                         area.y + area.h >= outHeight_;
      area_ = whole ? nullptr : &area;
      SDL_RenderSetClipRect(&renderer_, area_);
      if (under != nullptr && !a.hiddenFrom) {
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, under->r, under->g, under->b, under->a);
        SDL_RenderFillRect(&renderer_, &area);
      }
      items_ = 0;
      hiddenFrom_ = a.hiddenFrom;
      renderContent(root, m, *this);
      flush();
      if (open_ != 0) break;
    }
  } catch (...) {
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    SDL_SetRenderTarget(&renderer_, frameTarget_);
    finishFrame();
    throw;
  }
  const bool balanced = open_ == 0;
  if (!balanced) SDL_SetRenderTarget(&renderer_, frameTarget_);
  finishFrame();
  if (!balanced) throw std::logic_error("a filtered group was begun and never ended");
}

void SdlCanvas::finishFrame() {
  if (area_ != nullptr) SDL_RenderSetClipRect(&renderer_, nullptr);
  area_ = nullptr;
  skipped_ = 0;
  items_ = 0;
  hiddenFrom_.reset();
  batchTexture_ = nullptr;
  open_ = 0;
  tracked_ = -1;
  dropRecord();
  text_.endFrame();
  glowCache_.endFrame(frame_);
  ++frame_;
  if (frame_ % TextCache::kKeepFrames == 0) {
    std::erase_if(bitmaps_, [this](const auto& kv) {
      return kv.second.lastUsed + TextCache::kKeepFrames < frame_;
    });
  }
}

// --- batching ---

void SdlCanvas::addQuad(SDL_Texture* texture, const Quad& q, const Matrix& m) {
  const Point p[4] = {m.apply(Point{q.x0, q.y0}), m.apply(Point{q.x1, q.y0}),
                      m.apply(Point{q.x1, q.y1}), m.apply(Point{q.x0, q.y1})};
  // Off-screen quads cost the GPU nothing if they never reach it.
  const Rect box = m.apply(Rect{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0});
  if (box.x + box.width <= 0 || box.y + box.height <= 0 || box.x >= outWidth_ ||
      box.y >= outHeight_) {
    return;
  }
  // Straight onto the target, what lies outside the area is not drawn; into a glow's picture it
  // is, as its glow may reach into the area.
  if (tracked_ < 0 && outsideArea(box)) return;
  if (texture != batchTexture_) {
    flush();
    batchTexture_ = texture;
  }
  const SDL_FPoint uv[4] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back(SDL_Vertex{
        SDL_FPoint{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, q.colour, uv[i]});
  }
  for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
  if (recording_ >= 0) {
    for (std::size_t i = vertices_.size() - 4; i < vertices_.size(); ++i) {
      const SDL_Vertex& v = vertices_[i];
      note(std::bit_cast<std::uint32_t>(v.position.x) |
           std::uint64_t{std::bit_cast<std::uint32_t>(v.position.y)} << 32U);
      note(std::bit_cast<std::uint32_t>(v.tex_coord.x) |
           std::uint64_t{std::bit_cast<std::uint32_t>(v.tex_coord.y)} << 32U);
      note(std::bit_cast<std::uint32_t>(v.color));
    }
  }
  if (tracked_ >= 0) {
    Group& g = groups_[static_cast<std::size_t>(tracked_)];
    const auto l = static_cast<float>(box.x), t = static_cast<float>(box.y);
    const auto r = static_cast<float>(box.x + box.width);
    const auto b = static_cast<float>(box.y + box.height);
    if (!g.drawn) {
      g.left = l, g.top = t, g.right = r, g.bottom = b;
      g.drawn = true;
    } else {
      g.left = std::min(g.left, l), g.top = std::min(g.top, t);
      g.right = std::max(g.right, r), g.bottom = std::max(g.bottom, b);
    }
  }
}

void SdlCanvas::flush() {
  if (vertices_.empty()) return;
  if (recording_ >= 0) {
    recorded_.push_back(Batch{batchTexture_, recordedVertices_.size(), vertices_.size(),
                              recordedIndices_.size(), indices_.size()});
    recordedVertices_.insert(recordedVertices_.end(), vertices_.begin(), vertices_.end());
    recordedIndices_.insert(recordedIndices_.end(), indices_.begin(), indices_.end());
    vertices_.clear();
    indices_.clear();
    return;
  }
  const int done = SDL_RenderGeometry(&renderer_, batchTexture_, vertices_.data(),
                                      static_cast<int>(vertices_.size()), indices_.data(),
                                      static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
  ++stats_.geometryCalls;
  if (done != 0) throw sdlError("cannot draw triangles");
}

// --- what is drawn ---

template <class Add>
void SdlCanvas::addItem(SDL_Texture& texture, Add add) {
  if (!hidingArea()) {
    add();
    return;
  }
  // The batch holds only this item's quads, the texture's blend mode taken when it is drawn.
  flush();
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
  try {
    add();
    flush();
  } catch (...) {
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    throw;
  }
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::drawDrawing(const DrawingDef& d, const Matrix& m, double alpha) {
  if (beforeFirst() || skipped_ > 0 || !drawsFromPage(d, alpha)) return;
  SDL_Texture& t = page(d.page);
  // A page's pixels are the library's: its index names them, whether or not it was let go since.
  if (recording_ >= 0) note(static_cast<std::uint64_t>(d.page));
  const AtlasPage& atlas = library_.pages()[static_cast<std::size_t>(d.page)];
  const SDL_Color colour{255, 255, 255, alphaByte(alpha)};
  const ShownParts* parts = shownParts(d);
  addItem(t, [&] {
    if (parts == nullptr) {
      addQuad(&t, texelQuad(d, atlas, PageOpacity::texelsOf(d), colour), m);
    } else if (m.b == 0 && m.c == 0) {
      for (const PageOpacity::TexelBox& part : parts->boxes) {
        addQuad(&t, texelQuad(d, atlas, part, colour), m);
      }
    } else if (!parts->boxes.empty()) {
      // Turned, parts that meet along an edge but not at its ends could leave a pixel on that
      // edge to neither or both, by rounding: one quad around them all has no edge inside.
      addQuad(&t, texelQuad(d, atlas, parts->around, colour), m);
    }
  });
}

// The quad of some of a drawing's texels. Texture coordinates are the bake's pixels, whatever share
// of them the page was loaded with.
SdlCanvas::Quad SdlCanvas::texelQuad(const DrawingDef& d, const AtlasPage& atlas,
                                     const PageOpacity::TexelBox& texels, SDL_Color colour) {
  const auto w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
  const Rect& b = d.bounds;
  return {pointAt(texels.left, d.texX, d.texW, b.x, b.width),
          pointAt(texels.top, d.texY, d.texH, b.y, b.height),
          pointAt(texels.right, d.texX, d.texW, b.x, b.width),
          pointAt(texels.bottom, d.texY, d.texH, b.y, b.height),
          static_cast<float>(texels.left) / w,
          static_cast<float>(texels.top) / h,
          static_cast<float>(texels.right) / w,
          static_cast<float>(texels.bottom) / h,
          colour};
}

// Worked out once a drawing for the fraction its page is loaded with (and again should another
// drawing come to lie where it did); null while its page's texels are not known, or when drawing
// plainly.
const SdlCanvas::ShownParts* SdlCanvas::shownParts(const DrawingDef& d) {
  if (plainly_) return nullptr;
  const double fraction = pages_[static_cast<std::size_t>(d.page)].fraction;
  const PageOpacity::TexelBox texels = PageOpacity::texelsOf(d);
  const auto known = shownParts_.find(&d);
  if (known != shownParts_.end() && known->second.page == d.page &&
      known->second.texels == texels && known->second.fraction == fraction) {
    return &known->second;
  }
  std::optional<std::vector<PageOpacity::TexelBox>> boxes = opacity_.shownParts(d, fraction);
  if (!boxes) return nullptr;
  ShownParts& p = shownParts_[&d];
  p.page = d.page;
  p.texels = texels;
  p.fraction = fraction;
  p.boxes = std::move(*boxes);
  p.around = p.boxes.empty() ? PageOpacity::TexelBox{} : p.boxes.front();
  for (const PageOpacity::TexelBox& b : p.boxes) {
    p.around = {std::min(p.around.left, b.left), std::min(p.around.top, b.top),
                std::max(p.around.right, b.right), std::max(p.around.bottom, b.bottom)};
  }
  return &p;
}

void SdlCanvas::drawBitmap(const BitmapData& b, const Matrix& m, double alpha) {
  if (beforeFirst() || skipped_ > 0 || alpha <= 0) return;
  SDL_Texture& t = bitmapTexture(b);
  if (recording_ >= 0) note(b.version());  // versions are never used twice
  const Quad q{0,
               0,
               static_cast<double>(b.width()),
               static_cast<double>(b.height()),
               0,
               0,
               1,
               1,
               SDL_Color{255, 255, 255, alphaByte(alpha)}};
  addItem(t, [&] { addQuad(&t, q, m); });
}

void SdlCanvas::drawText(const TextField& t, const Matrix& m, double alpha) {
  const TextStyle& style = t.style();
  if (beforeFirst() || skipped_ > 0 || style.text.empty() || alpha <= 0 || style.size <= 0) return;
  // The size the letters show at down the field, so that they are drawn 1:1 and stay crisp.
  const double shown = style.size * std::hypot(m.c, m.d);
  const int pixels = std::clamp(static_cast<int>(std::lround(shown)), 1, kMaxTextPixels);
  const TextCache::Lettering l = text_.get(style, pixels);
  if (l.texture == nullptr) return;
  if (recording_ >= 0) noteText(style, pixels);

  const double perPoint = pixels / style.size;  // texture pixels per point
  const double w = l.width / perPoint;
  const double h = l.height / perPoint;
  double x = 0;
  if (style.align == TextStyle::Align::Center) x = (style.width - w) / 2;
  if (style.align == TextStyle::Align::Right) x = style.width - w;
  const double y = (style.height - h) / 2;

  // Cut at the box, as a field shows only what lies inside it.
  const double x0 = std::max(x, 0.0), x1 = std::min(x + w, style.width);
  const double y0 = std::max(y, 0.0), y1 = std::min(y + h, style.height);
  if (x1 <= x0 || y1 <= y0) return;
  const Quad q{x0,
               y0,
               x1,
               y1,
               static_cast<float>((x0 - x) / w),
               static_cast<float>((y0 - y) / h),
               static_cast<float>((x1 - x) / w),
               static_cast<float>((y1 - y) / h),
               tint(style.color, alpha)};

  Matrix placed = m;
  if (std::abs(m.b) < kAxisAligned && std::abs(m.c) < kAxisAligned) {
    // Upright text lands on whole pixels, so that linear sampling does not soften it.
    const Point corner = m.apply(Point{x, y});
    placed.tx += std::round(corner.x) - corner.x;
    placed.ty += std::round(corner.y) - corner.y;
  }
  addQuad(l.texture, q, placed);
}

// --- textures ---

SDL_Texture& SdlCanvas::page(int index) {
  const auto& pages = library_.pages();
  if (index < 0 || index >= static_cast<int>(pages.size())) {
    throw std::logic_error("a drawing lies on atlas page " + std::to_string(index) +
                           ", but the library has " + std::to_string(pages.size()));
  }
  const auto i = static_cast<std::size_t>(index);
  if (pages_.size() < pages.size()) pages_.resize(pages.size());
  Page& p = pages_[i];
  p.lastUsed = frame_;
  if (!p.texture) addPage(i, loadSurface(pages[i].file, pageFraction_), pageFraction_);
  return *p.texture;
}

// Decodes the pages that `root` draws from and that are not loaded, side by side.
void SdlCanvas::loadPagesOf(const DisplayObject& root, const Matrix& m) {
  PageCollector collector;
  renderContent(root, m, collector);
  const auto& pages = library_.pages();
  if (pages_.size() < pages.size()) pages_.resize(pages.size());
  std::vector<std::size_t> missing;
  std::size_t missingBytes = 0;
  for (const int index : collector.pages) {
    if (index < 0 || index >= static_cast<int>(pages.size())) continue;  // page() says so
    const auto i = static_cast<std::size_t>(index);
    Page& p = pages_[i];
    p.lastUsed = frame_;
    if (p.texture && p.fraction >= pageFraction_) continue;
    if (p.texture) dropPage(p);  // loaded for a smaller window
    missing.push_back(i);
    missingBytes += pageSize(pages[i], pageFraction_);
  }
  // The old pages go before the new ones are decoded, so that the two are never held together.
  makeRoomFor(missingBytes);
  if (missing.empty()) return;
  // New pages mostly come with a new room. What the heaps hold free (the last room's tree, its
  // pages) goes back to the system before they are decoded, and the decoders' buffers after.
  returnFreedMemory();
  // While a page is decoded it holds its pixels at the bake's size and shrunk, and a room may
  // bring ten pages: pages decode side by side only while those under way hold at most
  // kDecodeBudget bytes (one at least), each loaded as soon as it is decoded.
  std::deque<std::pair<std::size_t, std::future<DecodedPage>>> decoding;
  std::size_t decodingBytes = 0;
  const auto loadOldest = [&] {
    auto [i, page] = std::move(decoding.front());
    decoding.pop_front();
    decodingBytes -= decodeSize(pages[i], pageFraction_);
    addPage(i, page.get(), pageFraction_);
  };
  for (const std::size_t i : missing) {
    const std::size_t bytes = decodeSize(pages[i], pageFraction_);
    while (!decoding.empty() && decodingBytes + bytes > kDecodeBudget) loadOldest();
    decoding.emplace_back(
        i, std::async(std::launch::async, loadSurface, pages[i].file, pageFraction_));
    decodingBytes += bytes;
  }
  while (!decoding.empty()) loadOldest();
  returnFreedMemory();
}

void SdlCanvas::addPage(std::size_t index, DecodedPage decoded, double fraction) {
  const AtlasPage& atlas = library_.pages()[index];
  const std::size_t bytes = pageSize(atlas, fraction);
  makeRoomFor(bytes);
  TextureHandle t(SDL_CreateTextureFromSurface(&renderer_, decoded.surface.get()));
  if (!t) throw sdlError("cannot make a texture of " + atlas.file);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  opacity_.learn(index, std::move(decoded.cells));
  Page& p = pages_[index];
  p.texture = std::move(t);
  p.fraction = fraction;
  p.bytes = bytes;
  p.lastUsed = frame_;
  pageBytes_ += bytes;
  ++stats_.pageLoads;
}

void SdlCanvas::dropPage(Page& p) {
  p.texture.reset();
  pageBytes_ -= p.bytes;
  p.bytes = 0;
}

// Lets go of the pages drawn longest ago, but of none drawn in this picture, until `bytes` more
// fit in the budget or no page is left to let go. The budget shrinks with the pages' pixels, so
// that it holds as many pictures' pages on a small window as on a large one.
void SdlCanvas::makeRoomFor(std::size_t bytes) {
  const auto budget =
      static_cast<std::size_t>(static_cast<double>(kPageBudget) * pageFraction_ * pageFraction_);
  while (pageBytes_ + bytes > budget) {
    Page* oldest = nullptr;
    for (Page& p : pages_) {
      if (p.texture && p.lastUsed < frame_ && (oldest == nullptr || p.lastUsed < oldest->lastUsed))
        oldest = &p;
    }
    if (oldest == nullptr) return;
    dropPage(*oldest);
    ++stats_.pageDrops;
  }
}

SDL_Texture& SdlCanvas::bitmapTexture(const BitmapData& b) {
  BitmapTexture& e = bitmaps_[&b];
  e.lastUsed = frame_;
  if (!e.texture || e.width != b.width() || e.height != b.height()) {
    e.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, b.width(), b.height()));
    if (!e.texture) throw sdlError("cannot make a bitmap texture");
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
    e.width = b.width();
    e.height = b.height();
    e.version = 0;
  }
  if (e.version != b.version()) {
    // The batch may still use the old pixels: draw it before they change.
    if (batchTexture_ == e.texture.get()) flush();
    if (recordUses(e.texture.get())) replayRecord();
    SDL_UpdateTexture(e.texture.get(), nullptr, b.pixels().data(), b.width() * kBytesPerPixel);
    e.version = b.version();
    ++stats_.bitmapUploads;
  }
  return *e.texture;
}

SDL_Texture& SdlCanvas::scratch(std::size_t depth) {
  if (scratch_.size() <= depth) scratch_.resize(depth + 1);
  TextureHandle& s = scratch_[depth];
  int w = 0, h = 0;
  if (s) SDL_QueryTexture(s.get(), nullptr, nullptr, &w, &h);
  if (!s || w < outWidth_ || h < outHeight_) {
    w = std::max(w, outWidth_);
    h = std::max(h, outHeight_);
    s.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!s) throw sdlError("cannot make an offscreen picture");
    // Cleared once; afterwards each use clears only what it read back.
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, s.get());
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    SDL_SetRenderTarget(&renderer_, previous);
  }
  return *s;
}

SDL_Texture& SdlCanvas::compositeTexture(int width, int height) {
  int w = 0, h = 0;
  if (composite_) SDL_QueryTexture(composite_.get(), nullptr, nullptr, &w, &h);
  if (!composite_ || w < width || h < height) {
    composite_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, std::max(w, width),
                                       std::max(h, height)));
    if (!composite_) throw sdlError("cannot make a glow texture");
    SDL_SetTextureBlendMode(composite_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(composite_.get(), SDL_ScaleModeNearest);
  }
  return *composite_;
}

// --- filters ---

// A group whose content and glow lie outside the area changes nothing in it.
bool SdlCanvas::reachesNoArea(const std::vector<GlowFilter>& filters, const Rect& bounds) const {
  const double x = GlowCompositor::reach(filters, pixelsPerPointX_, pixelsPerPointY_, true);
  const double y = GlowCompositor::reach(filters, pixelsPerPointX_, pixelsPerPointY_, false);
  return outsideArea(Rect{bounds.x - x - 1, bounds.y - y - 1, bounds.width + 2 * x + 2,
                          bounds.height + 2 * y + 2});
}

bool SdlCanvas::outsideArea(const Rect& box) const {
  return area_ != nullptr && (box.x + box.width <= area_->x || box.y + box.height <= area_->y ||
                              box.x >= area_->x + area_->w || box.y >= area_->y + area_->h);
}

void SdlCanvas::setTarget(SDL_Texture* target) {
  SDL_SetRenderTarget(&renderer_, target);
  if (target == frameTarget_) {
    // A change of target forgets the cut; the frame's own comes back with it.
    if (area_ != nullptr) SDL_RenderSetClipRect(&renderer_, area_);
  } else if (target != nullptr) {
    // An offscreen picture may be larger than the frame: keep it clean beyond the frame's edge.
    const SDL_Rect frame{0, 0, outWidth_, outHeight_};
    SDL_RenderSetClipRect(&renderer_, &frame);
  }
}

void SdlCanvas::beginFiltered(const std::vector<GlowFilter>& filters, const Rect& stageBounds) {
  // An area's first item lies in no filtered group, so a group begun before it ends before it.
  if (skipped_ > 0 || items_ < firstDrawn() ||
      (tracked_ < 0 && area_ != nullptr && reachesNoArea(filters, stageBounds))) {
    ++skipped_;
    return;
  }
  flush();
  if (groups_.size() <= open_) groups_.resize(open_ + 1);
  Group& g = groups_[open_];
  g.filters.assign(filters.begin(), filters.end());
  g.idle = std::all_of(filters.begin(), filters.end(), GlowCompositor::isIdle);
  // A glow within a recorded one: the record goes offscreen after all, and only the innermost
  // group is composited as before (its picture depends on what lies in it as well as on it).
  if (!g.idle && recording_ >= 0) replayRecord();
  g.under = SDL_GetRenderTarget(&renderer_);
  g.drawn = false;
  g.outer = tracked_;
  ++open_;
  if (g.idle) return;
  tracked_ = static_cast<int>(open_ - 1);
  if (g.outer < 0) {
    recording_ = tracked_;
    key_.drawn.clear();
    return;
  }
  // The area comes from what is drawn, not from bounds: it is exact and includes every child.
  std::size_t depth = 0;
  for (std::size_t i = 0; i + 1 < open_; ++i) depth += groups_[i].idle ? 0 : 1;
  setTarget(&scratch(depth));
}

void SdlCanvas::endFiltered() {
  if (skipped_ > 0) {
    --skipped_;
    return;
  }
  if (open_ == 0) throw std::logic_error("endFiltered without beginFiltered");
  flush();
  const Group& g = groups_[--open_];
  if (g.idle) return;
  tracked_ = g.outer;
  const bool recorded = recording_ == static_cast<int>(open_);
  composite(g, recorded);
}

void SdlCanvas::note(std::uint64_t word) { key_.drawn.push_back(word); }

void SdlCanvas::noteString(const std::string& text) {
  note(text.size());
  for (std::size_t i = 0; i < text.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, std::min(sizeof word, text.size() - i));
    note(word);
  }
}

// What names a lettering in the text cache; its tint and place are in its vertices.
void SdlCanvas::noteText(const TextStyle& style, int pixels) {
  noteString(style.text);
  noteString(style.font);
  note(static_cast<std::uint64_t>(style.align));
  note(static_cast<std::uint64_t>(pixels));
}

// Sends what the recording group drew to its offscreen picture (it is the outermost glow, so the
// first one) and draws straight from then on.
void SdlCanvas::replayRecord() {
  setTarget(&scratch(0));
  for (const Batch& b : recorded_) {
    const int done = SDL_RenderGeometry(
        &renderer_, b.texture, &recordedVertices_[b.firstVertex], static_cast<int>(b.vertices),
        &recordedIndices_[b.firstIndex], static_cast<int>(b.indices));
    ++stats_.geometryCalls;
    if (done != 0) throw sdlError("cannot draw triangles");
  }
  dropRecord();
}

void SdlCanvas::dropRecord() {
  recording_ = -1;
  recorded_.clear();
  recordedVertices_.clear();
  recordedIndices_.clear();
}

bool SdlCanvas::recordUses(const SDL_Texture* texture) const {
  return recording_ >= 0 && std::any_of(recorded_.begin(), recorded_.end(),
                                        [&](const Batch& b) { return b.texture == texture; });
}

void SdlCanvas::composite(const Group& g, bool recorded) {
  SDL_Rect r;
  bool shows = g.drawn;
  if (shows) {
    const int mx = GlowCompositor::reach(g.filters, pixelsPerPointX_, pixelsPerPointY_, true);
    const int my = GlowCompositor::reach(g.filters, pixelsPerPointX_, pixelsPerPointY_, false);
    const SDL_Rect frame{0, 0, outWidth_, outHeight_};
    SDL_Rect area{static_cast<int>(std::floor(g.left)) - mx,
                  static_cast<int>(std::floor(g.top)) - my, 0, 0};
    area.w = static_cast<int>(std::ceil(g.right)) + mx - area.x;
    area.h = static_cast<int>(std::ceil(g.bottom)) + my - area.y;
    shows = SDL_IntersectRect(&area, &frame, &r) == SDL_TRUE;
  }
  if (!shows) {
    if (recorded) {
      dropRecord();
    }
    setTarget(g.under);
    return;
  }
  if (recorded) {
    key_.filters.assign(g.filters.begin(), g.filters.end());
    key_.pixelsPerPointX = pixelsPerPointX_;
    key_.pixelsPerPointY = pixelsPerPointY_;
    key_.area = r;
    if (SDL_Texture* kept = glowCache_.find(key_, frame_)) {
      dropRecord();
      lay(*kept, r);
      return;
    }
    replayRecord();
  }
  readback_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
  if (SDL_RenderReadPixels(&renderer_, &r, SDL_PIXELFORMAT_ARGB8888, readback_.data(),
                           r.w * kBytesPerPixel) != 0) {
    throw sdlError("cannot read back a filtered picture");
  }
  ++stats_.glowReadBacks;
  // Leave the offscreen picture clean for the next group.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(&renderer_, &r);

  // Blended with straight colours, the offscreen picture holds premultiplied ones.
  glow_.apply(readback_, r.w, r.h, g.filters, pixelsPerPointX_, pixelsPerPointY_);
  unpremultiply(readback_);
  SDL_Texture* picture = nullptr;
  if (recorded) {
    picture = &glowCache_.keep(renderer_, key_, readback_, frame_);
  } else {
    picture = &compositeTexture(r.w, r.h);
    const SDL_Rect used{0, 0, r.w, r.h};
    SDL_UpdateTexture(picture, &used, readback_.data(), r.w * kBytesPerPixel);
  }
  setTarget(g.under);
  lay(*picture, r);
}

// Lays a composited picture, whose top left r.w × r.h pixels hold it, onto the target at `r`.
void SdlCanvas::lay(SDL_Texture& picture, const SDL_Rect& r) {
  int cw = 0, ch = 0;
  SDL_QueryTexture(&picture, nullptr, nullptr, &cw, &ch);
  const Quad q{static_cast<double>(r.x),
               static_cast<double>(r.y),
               static_cast<double>(r.x + r.w),
               static_cast<double>(r.y + r.h),
               0,
               0,
               static_cast<float>(r.w) / static_cast<float>(cw),
               static_cast<float>(r.h) / static_cast<float>(ch),
               SDL_Color{255, 255, 255, 255}};
  addQuad(&picture, q, Matrix{});
  ++stats_.glows;
}

}  // namespace lumora
