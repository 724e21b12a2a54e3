/*
 * Walks a display tree as a Canvas that paints nothing and records keys and boxes instead.
 * collect() clears the lists and runs renderContent(), which calls back into the draw methods;
 * dropHidden() then thins the result. While a filtered group is open, add() folds each item into
 * the innermost group rather than the list, and endFiltered() passes the finished group outwards.
 * The walk also fills covers_ and opaque_, which firstShownIn() reads, so its answers belong to
 * the latest collect().
 */
#include "drawn_items.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "display/leaves.h"
#include "glow_compositor.h"

namespace lumora {

namespace {

// Pixels beyond an item's exact box that drawing it may still touch: linear sampling at its edge,
// and upright text moved onto whole pixels.
constexpr int kMargin = 2;

// Mixes `word` into `key` (the finaliser of splitmix64 over an order-dependent sum).
std::uint64_t mix(std::uint64_t key, std::uint64_t word) {
  std::uint64_t z = key ^ (word + 0x9e3779b97f4a7c15ULL + (key << 6U) + (key >> 2U));
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31U);
}

// Takes the bits, not the value, so 0.0 and -0.0 give different keys although they compare equal.
std::uint64_t mix(std::uint64_t key, double value) {
  return mix(key, std::bit_cast<std::uint64_t>(value));
}

// std::hash need not give the same result in another run of the program, so these keys are only
// comparable within one process.
std::uint64_t mix(std::uint64_t key, const std::string& text) {
  return mix(key, static_cast<std::uint64_t>(std::hash<std::string>{}(text)) ^ text.size());
}

std::uint64_t mix(std::uint64_t key, const Matrix& m, double alpha) {
  for (const double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, alpha}) key = mix(key, v);
  return key;
}

// Seeds each key, so that items of different kinds start from different words.
enum class Kind : std::uint64_t { Drawing = 1, Text, Bitmap, Group };

// Every pixel that drawing in `box` may touch.
PixelBox pixelsOf(const Rect& box) {
  // With the margin of 2, a box from x 10.4 to 15.6 gives left 10 - 2 = 8 and right 16 + 2 = 18.
  return {static_cast<int>(std::floor(box.x)) - kMargin,
          static_cast<int>(std::floor(box.y)) - kMargin,
          static_cast<int>(std::ceil(box.x + box.width)) + kMargin,
          static_cast<int>(std::ceil(box.y + box.height)) + kMargin};
}

}  // namespace

void DrawnItems::collect(const DisplayObject& root, const Matrix& m, double pixelsPerPointX,
                         double pixelsPerPointY, const PixelBox& screen) {
  // Everything from the last walk is reset except the two remembered bitmap versions, which stay
  // valid from one picture to the next.
  screen_ = screen;
  items_.clear();
  covers_.clear();
  opaque_.clear();
  count_ = 0;
  open_.clear();
  pixelsPerPointX_ = pixelsPerPointX;
  pixelsPerPointY_ = pixelsPerPointY;
  renderContent(root, m, *this);
  // Has to wait for the end of the walk, since an item can only be hidden by something drawn
  // later.
  dropHidden();
}

void DrawnItems::drawDrawing(const DrawingDef& d, const Matrix& m, double alpha) {
  // Counted before the early return, so that drawings left out of the list still advance the
  // count.
  const std::size_t count = count_++;
  if (!drawsFromPage(d, alpha)) return;
  std::uint64_t key = mix(static_cast<std::uint64_t>(Kind::Drawing),
                          static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&d)));
  const Rect box = m.apply(d.bounds);
  add(mix(key, m, alpha), box);
  // Only a candidate: a turned or skewed drawing would not fill its box, and whether this one
  // really hides an area is left to PageOpacity::hides() in firstShownIn().
  if (open_.empty() && alpha >= 1 && m.b == 0 && m.c == 0 && !box.empty()) {
    opaque_.push_back({count, pixelsOf(box), &d, m});
  }
}

void DrawnItems::drawText(const TextField& t, const Matrix& m, double alpha) {
  ++count_;
  const TextStyle& s = t.style();
  if (s.text.empty() || alpha <= 0 || s.size <= 0) return;
  std::uint64_t key = mix(static_cast<std::uint64_t>(Kind::Text), s.text);
  key = mix(key, s.font);
  for (const double v : {s.size, s.width, s.height}) key = mix(key, v);
  key = mix(key, (std::uint64_t{s.color} << 8U) | static_cast<std::uint64_t>(s.align));
  add(mix(key, m, alpha), m.apply(Rect{0, 0, s.width, s.height}));
}

void DrawnItems::drawBitmap(const BitmapData& b, const Matrix& m, double alpha) {
  const std::size_t count = count_++;
  if (alpha <= 0) return;
  // A version is never given twice, whichever bitmap has it.
  const std::uint64_t key = mix(static_cast<std::uint64_t>(Kind::Bitmap), b.version());
  const Rect box =
      m.apply(Rect{0, 0, static_cast<double>(b.width()), static_cast<double>(b.height())});
  add(mix(key, m, alpha), box);
  // Upright, unfaded and opaque, outside any group: it hides what lies wholly within it, but for
  // the pixel at its edge that sampling blends.
  if (open_.empty() && alpha >= 1 && m.b == 0 && m.c == 0 && opaque(b)) {
    // The cover is rounded inwards, the reverse of pixelsOf(): a bitmap from x 10.3 to 50.7 covers
    // 12 to 49.
    covers_.push_back(
        {items_.size() - 1,
         count,
         {static_cast<int>(std::ceil(box.x)) + 1, static_cast<int>(std::ceil(box.y)) + 1,
          static_cast<int>(std::floor(box.x + box.width)) - 1,
          static_cast<int>(std::floor(box.y + box.height)) - 1}});
  }
}

// Scanning the pixels is the costly part, so the last version with each verdict is remembered. One
// unchanged bitmap is scanned once, while two opaque ones drawn in turn replace each other and are
// scanned again.
bool DrawnItems::opaque(const BitmapData& b) {
  if (b.version() == opaqueVersion_) return true;
  if (b.version() == seeThroughVersion_) return false;
  const bool all = std::all_of(b.pixels().begin(), b.pixels().end(),
                               [](std::uint32_t argb) { return (argb >> 24U) == 0xFFU; });
  (all ? opaqueVersion_ : seeThroughVersion_) = b.version();
  return all;
}

std::optional<std::size_t> DrawnItems::firstShownIn(const PixelBox& area,
                                                    const PageOpacity& opacity,
                                                    double fraction) const {
  const auto within = [&area](const PixelBox& box) {
    return area.left >= box.left && area.top >= box.top && area.right <= box.right &&
           area.bottom <= box.bottom;
  };
  std::optional<std::size_t> first;
  // dropHidden() has already widened these boxes at the screen's edges, so an area touching the
  // edge can still lie within one.
  for (const Cover& c : covers_) {
    if (within(c.box)) first = std::max(first.value_or(0), c.count);
  }
  // opaque_ is in walk order, so going backwards the first hit is the latest drawing, and the
  // search ends once no drawing could beat the cover. With a cover at 7 and drawings at 3, 9 and
  // 12, it tries 12, then 9, and stops at 3.
  for (auto o = opaque_.rbegin(); o != opaque_.rend() && (!first || o->count > *first); ++o) {
    if (within(o->box) && opacity.hides(*o->drawing, o->m, area, fraction)) return o->count;
  }
  return first;
}

// Drops each item whose box, on the screen, lies within the cover of a bitmap drawn after it.
void DrawnItems::dropHidden() {
  if (covers_.empty()) return;
  for (Cover& c : covers_) {
    // Its sides at or beyond the screen's edge reach as far as anything could be drawn.
    const PixelBox edge = screen_;
    // Item boxes carry a margin that may stick out past the screen, where a cover never reaches.
    // On a screen from 0 to 800, a full-width bitmap covers 1 to 799; both sides pass these tests
    // and become unlimited, so an item from -2 to 802 counts as hidden.
    if (c.box.left <= edge.left + 1) c.box.left = std::numeric_limits<int>::min();
    if (c.box.top <= edge.top + 1) c.box.top = std::numeric_limits<int>::min();
    if (c.box.right >= edge.right - 1) c.box.right = std::numeric_limits<int>::max();
    if (c.box.bottom >= edge.bottom - 1) c.box.bottom = std::numeric_limits<int>::max();
  }
  std::vector<DrawnItem> shown;
  shown.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const PixelBox& box = items_[i].box;
    const bool hidden = std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
      // The strict comparison keeps a cover from hiding itself or anything drawn after it.
      return c.item > i && box.left >= c.box.left && box.top >= c.box.top &&
             box.right <= c.box.right && box.bottom <= c.box.bottom;
    });
    if (!hidden) shown.push_back(items_[i]);
  }
  // Cover::item indexes the list as it was before this swap; afterwards only a cover's count and
  // box may be used.
  items_.swap(shown);
}

void DrawnItems::beginFiltered(const std::vector<GlowFilter>& filters, const Rect& /*bounds*/) {
  Group g;
  g.key = static_cast<std::uint64_t>(Kind::Group);
  for (const GlowFilter& f : filters) {
    // Colour sits above bit 8, with inner and knockout in bits 1 and 0, so the three cannot
    // overlap.
    g.key = mix(g.key, (std::uint64_t{f.color} << 8U) | (std::uint64_t{f.inner} << 1U) |
                           std::uint64_t{f.knockout});
    for (const double v : {f.alpha, f.blurX, f.blurY, f.strength}) g.key = mix(g.key, v);
    g.key = mix(g.key, static_cast<std::uint64_t>(f.quality));
  }
  // Outer glows add up: two with blurX 4 at 2 pixels per point and non-zero quality reach 8 + 8 =
  // 16 pixels.
  g.reachX = GlowCompositor::reach(filters, pixelsPerPointX_, pixelsPerPointY_, true);
  g.reachY = GlowCompositor::reach(filters, pixelsPerPointX_, pixelsPerPointY_, false);
  open_.push_back(g);
}

void DrawnItems::endFiltered() {
  if (open_.empty()) return;
  const Group g = open_.back();
  // Popped before add(), so that the group lands in the group around it, or in items_ if there is
  // none, and not in itself.
  open_.pop_back();
  if (g.box.empty()) return;  // drew nothing, shows nothing
  add(DrawnItem{g.key,
                {g.box.left - g.reachX, g.box.top - g.reachY, g.box.right + g.reachX,
                 g.box.bottom + g.reachY}});
}

void DrawnItems::add(std::uint64_t key, const Rect& box) {
  if (box.empty()) return;
  add(DrawnItem{key, pixelsOf(box)});
}

void DrawnItems::add(const DrawnItem& item) {
  if (open_.empty()) {
    items_.push_back(item);
    return;
  }
  Group& g = open_.back();
  // The position goes in with the key. Casting to 32 bits first keeps a negative top from spilling
  // its sign into the half that holds left: a top of -2 becomes 0xFFFFFFFE.
  g.key =
      mix(mix(g.key, item.key), (std::uint64_t(static_cast<std::uint32_t>(item.box.left)) << 32U) |
                                    static_cast<std::uint32_t>(item.box.top));
  g.box = g.box.united(item.box);
}

}  // namespace lumora
