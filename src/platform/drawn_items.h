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
// shows nowhere.
#pragma once

#include <cstdint>
#include <vector>

#include "display/render.h"
#include "picture_damage.h"

namespace lumora {

class DrawnItems final : public Canvas {
 public:
  // The items of `root`'s content through `m`, shown on `screen`; glows reach by the pixels per
  // point given.
  void collect(const DisplayObject& root, const Matrix& m, double pixelsPerPointX,
               double pixelsPerPointY, const PixelBox& screen);
  [[nodiscard]] const std::vector<DrawnItem>& items() const { return items_; }
  // The last opaque bitmap drawn (the topmost), and the box on the screen it hides whole; null
  // when there is none.
  [[nodiscard]] const BitmapData* topCover(PixelBox& box) const;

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

  // What an opaque bitmap covers, drawn as the item of that index.
  struct Cover {
    std::size_t item;
    PixelBox box;
    const BitmapData* bitmap;
  };

  void add(std::uint64_t key, const Rect& box);
  void add(const DrawnItem& item);
  [[nodiscard]] bool opaque(const BitmapData& b);
  void dropHidden();

  std::vector<DrawnItem> items_;
  std::vector<Cover> covers_;
  PixelBox screen_;
  std::uint64_t opaqueVersion_ = 0;      // the last bitmap version found opaque
  std::uint64_t seeThroughVersion_ = 0;  // and the last found to let something through
  std::vector<Group> open_;
  double pixelsPerPointX_ = 1;
  double pixelsPerPointY_ = 1;
};

}  // namespace lumora
