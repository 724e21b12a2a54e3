// The display tree drawn through an SDL_Renderer.
//
// Guarantees:
// - A drawing is two textured triangles under the full matrix, so rotation, non-uniform scale
//   and skew all show; its alpha (the product down the tree) is the vertex colour. Atlas pages,
//   straight alpha with bled edges, load on first use and are sampled linearly.
// - A page is loaded with as many pixels as the view shows of it (its scale in quarter-pixel
//   steps, never more than the bake's): on a window of 1200 x 720, three quarters of them a side.
//   A window made larger reloads the pages it draws; a smaller one keeps what is loaded.
// - Pages are let go again, least recently drawn first, while those loaded come to more than
//   kPageBudget bytes at the bake's scale (a budget shrunk with the pages' pixels); never one
//   drawn in the picture under way. Every page of the game together is some 310 MB at the bake's
//   scale; the most that one picture of the story draws from is 36 MB. The pages that make way
//   for a picture's new ones go before those are decoded.
// - The pages that a picture needs and that are not loaded are decoded side by side, each on a
//   thread of its own, before it is drawn, as many at once as hold at most kDecodeBudget bytes
//   while they are decoded (at the bake's size and shrunk): a room's first picture waits for a
//   few pages at a time rather than for each in turn, and never holds all of them twice over.
// - Consecutive drawings of one texture go to the GPU in one call; the vertex buffers are kept
//   between frames, so a steady frame allocates nothing.
// - A text field is rendered at the pixel size it shows on screen, aligned in its box, centred
//   down it and cut at its edges. A bitmap is uploaded again only when its version changes.
// - Filters: what is drawn between beginFiltered and endFiltered goes into an offscreen picture,
//   which is read back, given its glows (GlowCompositor) and laid onto what lay under it. Blur is
//   in points: the view's scale turns it into pixels. A group inside no other glowing one is
//   first drawn into a record: when it drew the same as in a recent frame under the same filters,
//   the picture composited then is laid down instead (GlowCache), with no read-back.
// - renderAreas() draws only some areas of the picture, over what the target holds elsewhere:
//   each area is filled with the colour under everything, then what lies on it is drawn, cut at
//   its edge; an area that an opaque item hides whole (PageOpacity) starts from that item, with
//   neither fill nor what lies beneath, and draws that item unblended (its pixels there are its
//   own alone, and blending them would only cost the rasteriser). A glow is composited from all
//   of its group, wherever that lies, and not at all when it reaches no area; the pixels inside
//   an area are those that drawing the whole would give.
// - A drawing is drawn as the parts of it that show (PageOpacity::shownParts): where its texels
//   are clear as far as sampling reaches, nothing is drawn, as a clear texel blends into nothing
//   (across a part, texture coordinates may round a level or two apart from across the whole).
//   Turned, the parts become one quad around them all.
// - A page, font or text texture that cannot be had throws std::runtime_error naming it; the
//   renderer's target is restored on every way out of render().
//
// The renderer must have no logical size or scale of its own: the view matrix does that job.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/library.h"
#include "display/render.h"
#include "glow_cache.h"
#include "glow_compositor.h"
#include "page_opacity.h"
#include "sdl_handles.h"
#include "text_cache.h"

namespace lumora {

// A page as decoded: its pixels as they are to be loaded, and where it is opaque or clear.
struct DecodedPage {
  SurfaceHandle surface;
  PageOpacity::Cells cells;
};

class SdlCanvas final : public Canvas {
 public:
  // Counters for tests and measurements.
  struct Stats {
    int pageLoads = 0;      // atlas pages loaded
    int pageDrops = 0;      // atlas pages let go to stay within the budget
    int bitmapUploads = 0;  // bitmap pixels sent to a texture
    int geometryCalls = 0;  // SDL_RenderGeometry calls in the last render()
    int glows = 0;          // filtered pictures composited in the last render()
    int glowReadBacks = 0;  // of those, the ones read back and blurred (not kept from before)
  };

  static constexpr std::size_t kPageBudget = std::size_t{48} << 20U;
  static constexpr std::size_t kDecodeBudget = std::size_t{16} << 20U;

  SdlCanvas(SDL_Renderer& renderer, const Library& library, std::string fontDir);
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;
  SdlCanvas(SdlCanvas&&) = delete;
  SdlCanvas& operator=(SdlCanvas&&) = delete;
  ~SdlCanvas() override;

  // Draws `root`'s content in its own coordinates (its own transform, alpha and filters are not
  // applied), through `view * matrix`, over what the renderer's current target holds. `view` maps
  // points to the target's pixels; glows blur by its scale.
  void render(const DisplayObject& root, const Matrix& view, const Matrix& matrix = {});
  // The same with every drawing drawn as one quad, clear texels and all: the plain way, which
  // render() must match.
  void renderPlainly(const DisplayObject& root, const Matrix& view);
  // An area of the target (its pixels) to draw; `hiddenFrom`, the item of the walk of the tree
  // (drawings, texts and bitmaps, counted from 0) that hides the whole area, so that nothing
  // before it need be drawn there, nor the area filled.
  struct Area {
    SDL_Rect box{};
    std::optional<std::size_t> hiddenFrom;
  };
  // The same in `areas` alone, each first filled with `under` unless it starts from an item.
  void renderAreas(const DisplayObject& root, const Matrix& view, std::span<const Area> areas,
                   SDL_Color under);
  // Opens every font now, so that a missing one shows at start. Atlas pages load when first
  // drawn: decoding them all would hold up the first picture by most of a second, and the build
  // has already decoded and checked every one.
  void preload();

  [[nodiscard]] const Stats& stats() const { return stats_; }
  [[nodiscard]] SDL_Renderer& sdlRenderer() const { return renderer_; }
  // Where the pages decoded so far are opaque, and the least share of the bake's texels a side
  // that a page drawn from now on is loaded with.
  [[nodiscard]] const PageOpacity& opacity() const { return opacity_; }
  [[nodiscard]] double pageFraction(const Matrix& view) const;

  void drawDrawing(const DrawingDef& d, const Matrix& m, double alpha) override;
  void drawText(const TextField& t, const Matrix& m, double alpha) override;
  void drawBitmap(const BitmapData& b, const Matrix& m, double alpha) override;
  void beginFiltered(const std::vector<GlowFilter>& filters, const Rect& stageBounds) override;
  void endFiltered() override;

 private:
  // A textured quad: a rectangle in local points, its texture coordinates (0 to 1), its colour.
  struct Quad {
    double x0, y0, x1, y1;
    float u0, v0, u1, v1;
    SDL_Color colour;
  };
  // An open filtered group.
  struct Group {
    std::vector<GlowFilter> filters;
    bool idle = false;             // no filter changes anything: drawn straight through
    SDL_Texture* under = nullptr;  // the target to lay the result on
    float left = 0, top = 0, right = 0, bottom = 0;  // pixels drawn, when any
    bool drawn = false;
    int outer = -1;  // the group that tracked what was drawn before this one
  };
  // Drawings of one texture in the record of a glowing group.
  struct Batch {
    SDL_Texture* texture;
    std::size_t firstVertex, vertices, firstIndex, indices;
  };
  struct Page {
    TextureHandle texture;
    double fraction = 0;         // of the bake's pixels a side
    std::size_t bytes = 0;       // as a texture
    std::uint64_t lastUsed = 0;  // the picture it was last drawn in
  };
  // The parts of a drawing that show, for its texels and the fraction its page was loaded with,
  // and the box around them all.
  struct ShownParts {
    int page = -1;
    PageOpacity::TexelBox texels;
    double fraction = 0;
    std::vector<PageOpacity::TexelBox> boxes;
    PageOpacity::TexelBox around;
  };
  struct BitmapTexture {
    TextureHandle texture;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  void addQuad(SDL_Texture* texture, const Quad& q, const Matrix& m);
  const ShownParts* shownParts(const DrawingDef& d);
  static Quad texelQuad(const DrawingDef& d, const AtlasPage& atlas,
                        const PageOpacity::TexelBox& texels, SDL_Color colour);
  void flush();
  SDL_Texture& page(int index);
  void loadPagesOf(const DisplayObject& root, const Matrix& m);
  void addPage(std::size_t index, DecodedPage decoded, double fraction);
  void dropPage(Page& p);
  void makeRoomFor(std::size_t bytes);
  SDL_Texture& bitmapTexture(const BitmapData& b);
  SDL_Texture& scratch(std::size_t depth);
  SDL_Texture& compositeTexture(int width, int height);
  void setTarget(SDL_Texture* target);
  void composite(const Group& g, bool recorded);
  void lay(SDL_Texture& picture, const SDL_Rect& r);
  void note(std::uint64_t word);
  void noteString(const std::string& text);
  void noteText(const TextStyle& style, int pixels);
  void replayRecord();
  void dropRecord();
  [[nodiscard]] bool recordUses(const SDL_Texture* texture) const;
  void beginFrame(const Matrix& view);
  void drawAreas(const DisplayObject& root, const Matrix& m, std::span<const Area> areas,
                 const SDL_Color* under);
  // The first item of the walk that the area draws.
  [[nodiscard]] std::size_t firstDrawn() const { return hiddenFrom_.value_or(0); }
  // Counts an item of the walk; whether it lies before the area's first.
  bool beforeFirst() { return items_++ < firstDrawn(); }
  // Whether the item just met is the one that hides the area.
  [[nodiscard]] bool hidingArea() const { return hiddenFrom_ && items_ == *hiddenFrom_ + 1; }
  // Adds the quads of `texture` that `add` adds, drawn unblended when the item hides the area.
  template <class Add>
  void addItem(SDL_Texture& texture, Add add);
  void finishFrame();
  [[nodiscard]] bool outsideArea(const Rect& box) const;
  [[nodiscard]] bool reachesNoArea(const std::vector<GlowFilter>& filters,
                                   const Rect& bounds) const;

  SDL_Renderer& renderer_;
  const Library& library_;
  TextCache text_;
  GlowCompositor glow_;
  Stats stats_;

  std::vector<Page> pages_;
  PageOpacity opacity_;
  std::unordered_map<const DrawingDef*, ShownParts> shownParts_;
  bool plainly_ = false;       // every drawing whole
  std::size_t pageBytes_ = 0;  // of the pages loaded
  double pageFraction_ = 0;    // of the bake's pixels a side that pages are loaded with
  std::unordered_map<const BitmapData*, BitmapTexture> bitmaps_;
  std::vector<TextureHandle> scratch_;  // one offscreen picture per depth of nested filters
  TextureHandle composite_;
  GlowCache glowCache_;

  // The frame being drawn.
  SDL_Texture* frameTarget_ = nullptr;
  int outWidth_ = 0;
  int outHeight_ = 0;
  double pixelsPerPointX_ = 1;
  double pixelsPerPointY_ = 1;
  const SDL_Rect* area_ = nullptr;  // the area drawn in, or null for the whole target
  std::size_t skipped_ = 0;         // filtered groups open that reach no area, so draw nothing
  std::size_t items_ = 0;           // drawings, texts and bitmaps met so far in the area's walk
  std::optional<std::size_t> hiddenFrom_;  // the first of them, which hides the area, if any
  std::vector<Group> groups_;              // kept between frames; the first open_ are open
  std::size_t open_ = 0;
  int tracked_ = -1;  // the innermost open group that goes offscreen, or -1
  // The group drawn into the record instead of offscreen, or -1; what it drew so far.
  int recording_ = -1;
  GlowCache::Key key_;
  std::vector<Batch> recorded_;
  std::vector<SDL_Vertex> recordedVertices_;
  std::vector<int> recordedIndices_;
  std::uint64_t frame_ = 0;

  // The batch waiting for the GPU.
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::uint32_t> readback_;
};

}  // namespace lumora
