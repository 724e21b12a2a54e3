// Where the atlas pages are wholly opaque and wholly clear, in square cells of their texels,
// learnt as each page is decoded.
//
// A drawing drawn upright at full alpha hides whatever lies beneath it wherever its texels are
// opaque, so that when a picture is drawn again in areas, an area that such a drawing hides need
// not draw anything beneath it, nor be filled first: the backdrops of most rooms hide every area
// drawn over them. And where a drawing's texels are clear, drawing it changes no pixel: most of a
// ring, a hand or a lock of hair is clear, and shownParts() leaves it out of the quads drawn.
//
// Guarantees: hides() is true only when every pixel of the area takes its colour from opaque
// texels of the drawing alone, however linearly the page was shrunk when it was loaded and
// however linearly it is sampled; it is false for a page not decoded yet, for a drawing turned or
// skewed, and for an area that reaches beyond the drawing. shownParts() leaves out only texels
// whose pixels, however the drawing is turned or scaled, take their colour from clear texels
// alone; the parts it gives do not overlap, and together with what it leaves out they tile the
// drawing's texels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

  // One page's cells, row by row: a cell is opaque when every texel in it is, clear when every
  // texel in it has an alpha of 0.
  struct Cells {
    int columns = 0;
    int rows = 0;
    std::vector<bool> opaque;
    std::vector<bool> clear;
  };

  // Texels of a page, from left and top up to right and bottom.
  struct TexelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TexelBox&) const = default;
  };
  // All the texels a drawing draws from.
  [[nodiscard]] static TexelBox texelsOf(const DrawingDef& d) {
    return {d.texX, d.texY, d.texX + d.texW, d.texY + d.texH};
  }

  // The cells of `width` x `height` texels, from the alpha of each (`alphaOf(x, y)`).
  template <class AlphaOf>
  static Cells measure(int width, int height, AlphaOf alphaOf);

  void learn(std::size_t page, Cells cells);
  // Whether drawing `d` through `m` at full alpha hides all of `area` (pixels of the target), its
  // page loaded with at least `fraction` of the bake's texels a side.
  [[nodiscard]] bool hides(const DrawingDef& d, const Matrix& m, const PixelBox& area,
                           double fraction) const;
  // The parts of `d`'s texels that colour some pixel when its page is loaded with at least
  // `fraction` of the bake's texels a side, in rows of boxes from the top; none for a page not
  // decoded yet.
  [[nodiscard]] std::optional<std::vector<TexelBox>> shownParts(const DrawingDef& d,
                                                                double fraction) const;

 private:
  [[nodiscard]] bool opaqueTexels(const Cells& c, double left, double top, double right,
                                  double bottom) const;
  [[nodiscard]] static bool showsAround(const Cells& c, int column, int row, double reach);

  std::vector<Cells> pages_;
};

template <class AlphaOf>
PageOpacity::Cells PageOpacity::measure(int width, int height, AlphaOf alphaOf) {
  constexpr std::uint8_t kOpaque = 255;
  Cells c;
  c.columns = (width + kCell - 1) / kCell;
  c.rows = (height + kCell - 1) / kCell;
  const auto cells = static_cast<std::size_t>(c.columns) * static_cast<std::size_t>(c.rows);
  c.opaque.assign(cells, true);
  c.clear.assign(cells, true);
  for (int y = 0; y < height; ++y) {
    const auto row = static_cast<std::size_t>(y / kCell) * static_cast<std::size_t>(c.columns);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha = alphaOf(x, y);
      const std::size_t cell = row + static_cast<std::size_t>(x / kCell);
      if (alpha != kOpaque) c.opaque[cell] = false;
      if (alpha != 0) c.clear[cell] = false;
    }
  }
  return c;
}

}  // namespace lumora
