// What a picture of a tree draws, item by item, for PictureDamage: the same walk as drawing it,
// but each drawing, text and bitmap becomes a key and a box in the target's pixels, and a glowing
// group one item whose key holds all of its content and its filters and whose box reaches as far
// as its glow.
//
// Guarantees: two items with equal keys draw the same pixels: a key holds the drawing (drawings
// and their pages never change), the text with its style, or the bitmap with its version; the
// full matrix and the alpha. A box covers every pixel that its item can touch, sampling and
// rounding included. Items with nothing to show (transparent, hit areas, empty text) are left out,
// as drawing leaves them out, and so are items that an opaque bitmap drawn after them hides
// whole (the pause screen's still picture over a level that plays on beneath it): what they do
// shows nowhere. firstShownIn() gives the last item of the walk that hides a whole area, counted
// as SdlCanvas counts them (every drawing, text and bitmap that the walk meets).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/render.h"
#include "page_opacity.h"
#include "picture_damage.h"

namespace lumora {

class DrawnItems final : public Canvas {
 public:
  // The items of `root`'s content through `m`, shown on `screen`; glows reach by the pixels per
  // point given.
  void collect(const DisplayObject& root, const Matrix& m, double pixelsPerPointX,
               double pixelsPerPointY, const PixelBox& screen);
  [[nodiscard]] const std::vector<DrawnItem>& items() const { return items_; }
  // The count of the walk's last item that hides all of `area` (an opaque bitmap, or a drawing
  // where `opacity` knows its page opaque, loaded with at least `fraction` of its texels); none
  // when none does.
  [[nodiscard]] std::optional<std::size_t> firstShownIn(const PixelBox& area,
                                                        const PageOpacity& opacity,
                                                        double fraction) const;

  void drawDrawing(const DrawingDef& d, const Matrix& m, double alpha) override;
  void drawText(const TextField& t, const Matrix& m, double alpha) override;
  void drawBitmap(const BitmapData& b, const Matrix& m, double alpha) override;
  void beginFiltered(const std::vector<GlowFilter>& filters, const Rect& stageBounds) override;
  void endFiltered() override;

 private:
  struct Group {
    std::uint64_t key = 0;
    PixelBox box;
    int reachX = 0;
    int reachY = 0;
  };

  // What an opaque bitmap hides whole, drawn as the item of that index and as the walk's count-th.
  struct Cover {
    std::size_t item;
    std::size_t count;
    PixelBox box;
  };
  // A drawing drawn upright at full alpha outside every group, where it may hide what lies under.
  struct Opaque {
    std::size_t count;
    PixelBox box;
    const DrawingDef* drawing;
    Matrix m;
  };

  void add(std::uint64_t key, const Rect& box);
  void add(const DrawnItem& item);
  [[nodiscard]] bool opaque(const BitmapData& b);
  void dropHidden();

  std::vector<DrawnItem> items_;
  std::vector<Cover> covers_;
  std::vector<Opaque> opaque_;
  std::size_t count_ = 0;  // items met in the walk
  PixelBox screen_;
  std::uint64_t opaqueVersion_ = 0;      // the last bitmap version found opaque
  std::uint64_t seeThroughVersion_ = 0;  // and the last found to let something through
  std::vector<Group> open_;
  double pixelsPerPointX_ = 1;
  double pixelsPerPointY_ = 1;
};

}  // namespace lumora
