// Where the atlas pages are wholly opaque, in square cells of their texels, learnt as each page is
// decoded. A drawing drawn upright at full alpha hides whatever lies beneath it wherever its
// texels are opaque, so that when a picture is drawn again in areas, an area that such a drawing
// hides need not draw anything beneath it, nor be filled first: the backdrops of most rooms hide
// every area drawn over them.
//
// Guarantees: hides() is true only when every pixel of the area takes its colour from opaque
// texels of the drawing alone, however linearly the page was shrunk when it was loaded and
// however linearly it is sampled; it is false for a page not decoded yet, for a drawing turned or
// skewed, and for an area that reaches beyond the drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/geometry.h"
#include "display/symbol_def.h"
#include "picture_damage.h"

namespace lumora {

// Whether a drawing shows pixels of its page: hit areas and empty or unseen drawings do not.
inline bool drawsFromPage(const DrawingDef& d, double alpha) {
  return !d.hitArea && d.page >= 0 && d.texW > 0 && d.texH > 0 && alpha > 0;
}

class PageOpacity {
 public:
  static constexpr int kCell = 16;  // texels of the bake a side

  // One page's cells, row by row: a cell is opaque when every texel in it is.
  struct Cells {
    int columns = 0;
    int rows = 0;
    std::vector<bool> opaque;
  };

  // The cells of `width` x `height` texels, from the alpha of each (`alphaOf(x, y)`).
  template <class AlphaOf>
  static Cells measure(int width, int height, AlphaOf alphaOf);

  void learn(std::size_t page, Cells cells);
  // Whether drawing `d` through `m` at full alpha hides all of `area` (pixels of the target), its
  // page loaded with at least `fraction` of the bake's texels a side.
  [[nodiscard]] bool hides(const DrawingDef& d, const Matrix& m, const PixelBox& area,
                           double fraction) const;

 private:
  [[nodiscard]] bool opaqueTexels(const Cells& c, double left, double top, double right,
                                  double bottom) const;

  std::vector<Cells> pages_;
};

template <class AlphaOf>
PageOpacity::Cells PageOpacity::measure(int width, int height, AlphaOf alphaOf) {
  constexpr std::uint8_t kOpaque = 255;
  Cells c;
  c.columns = (width + kCell - 1) / kCell;
  c.rows = (height + kCell - 1) / kCell;
  c.opaque.assign(static_cast<std::size_t>(c.columns) * static_cast<std::size_t>(c.rows), true);
  for (int y = 0; y < height; ++y) {
    const auto row = static_cast<std::size_t>(y / kCell) * static_cast<std::size_t>(c.columns);
    for (int x = 0; x < width; ++x) {
      if (alphaOf(x, y) != kOpaque) c.opaque[row + static_cast<std::size_t>(x / kCell)] = false;
    }
  }
  return c;
}

}  // namespace lumora
