#include "page_opacity.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumora {

namespace {

constexpr double kUpright = 1e-9;
// Texels of the bake beyond a pixel's sample point that its colour may come from: linear
// sampling of the loaded page reaches one of its texels (1 / fraction of the bake's) each way,
// and the linear shrinking that loaded it one texel of the bake.
double sampleReach(double fraction) { return 1 + 1 / fraction; }

// The cells, along one axis, that the reach from any sample point in `cell` overlaps.
std::pair<int, int> cellsReached(int cell, double reach, int cells) {
  const int first =
      static_cast<int>(std::floor((cell * PageOpacity::kCell - reach) / PageOpacity::kCell));
  const int last =
      static_cast<int>(std::floor(((cell + 1) * PageOpacity::kCell + reach) / PageOpacity::kCell));
  return {std::max(first, 0), std::min(last, cells - 1)};
}

// Whether every cell from column `left` to `right` and row `top` to `bottom` is marked.
bool allMarked(const std::vector<bool>& marks, int columns, int left, int right, int top,
               int bottom) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!marks[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                 static_cast<std::size_t>(column)]) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

void PageOpacity::learn(std::size_t page, Cells cells) {
  if (pages_.size() <= page) pages_.resize(page + 1);
  pages_[page] = std::move(cells);
}

bool PageOpacity::hides(const DrawingDef& d, const Matrix& m, const PixelBox& area,
                        double fraction) const {
  if (area.empty() || !drawsFromPage(d, 1) || d.bounds.width <= 0 || d.bounds.height <= 0 ||
      fraction <= 0) {
    return false;
  }
  if (std::abs(m.b) > kUpright || std::abs(m.c) > kUpright || m.a == 0 || m.d == 0) return false;
  const auto page = static_cast<std::size_t>(d.page);
  if (page >= pages_.size() || pages_[page].opaque.empty()) return false;
  // The sample points of the area's first and last pixels, in the drawing's points, then in the
  // page's texels.
  const auto local = [](double pixel, double scale, double offset) {
    return (pixel - offset) / scale;
  };
  double x0 = local(area.left + 0.5, m.a, m.tx), x1 = local(area.right - 0.5, m.a, m.tx);
  double y0 = local(area.top + 0.5, m.d, m.ty), y1 = local(area.bottom - 0.5, m.d, m.ty);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  const double perPointX = d.texW / d.bounds.width;
  const double perPointY = d.texH / d.bounds.height;
  const double reach = sampleReach(fraction);
  const double left = d.texX + (x0 - d.bounds.x) * perPointX - reach;
  const double right = d.texX + (x1 - d.bounds.x) * perPointX + reach;
  const double top = d.texY + (y0 - d.bounds.y) * perPointY - reach;
  const double bottom = d.texY + (y1 - d.bounds.y) * perPointY + reach;
  // Beyond the drawing's own texels lie its neighbours' or the bled edge.
  if (left < d.texX || top < d.texY || right > d.texX + d.texW || bottom > d.texY + d.texH) {
    return false;
  }
  return opaqueTexels(pages_[page], left, top, right, bottom);
}

bool PageOpacity::opaqueTexels(const Cells& c, double left, double top, double right,
                               double bottom) const {
  const int firstColumn = static_cast<int>(std::floor(left)) / kCell;
  const int lastColumn = static_cast<int>(std::floor(right)) / kCell;
  const int firstRow = static_cast<int>(std::floor(top)) / kCell;
  const int lastRow = static_cast<int>(std::floor(bottom)) / kCell;
  if (firstColumn < 0 || firstRow < 0 || lastColumn >= c.columns || lastRow >= c.rows) {
    return false;
  }
  return allMarked(c.opaque, c.columns, firstColumn, lastColumn, firstRow, lastRow);
}

std::optional<std::vector<PageOpacity::TexelBox>> PageOpacity::shownParts(const DrawingDef& d,
                                                                          double fraction) const {
  if (!drawsFromPage(d, 1) || fraction <= 0) return std::nullopt;
  const auto page = static_cast<std::size_t>(d.page);
  if (page >= pages_.size() || pages_[page].clear.empty()) return std::nullopt;
  const Cells& c = pages_[page];
  const double reach = sampleReach(fraction);
  const TexelBox all = texelsOf(d);
  std::vector<TexelBox> parts;
  std::vector<std::size_t> above;  // the parts that reach down to this row, which it may lengthen
  std::vector<std::size_t> here;
  for (int row = all.top / kCell; row * kCell < all.bottom; ++row) {
    const int top = std::max(row * kCell, all.top);
    const int rowBottom = std::min((row + 1) * kCell, all.bottom);
    here.clear();
    int column = all.left / kCell;
    while (column * kCell < all.right) {
      if (!showsAround(c, column, row, reach)) {
        ++column;
        continue;
      }
      const int left = std::max(column * kCell, all.left);
      while (column * kCell < all.right && showsAround(c, column, row, reach)) ++column;
      const int runRight = std::min(column * kCell, all.right);
      const auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
        return parts[i].left == left && parts[i].right == runRight;
      });
      if (same != above.end()) {
        parts[*same].bottom = rowBottom;
        here.push_back(*same);
      } else {
        parts.push_back({left, top, runRight, rowBottom});
        here.push_back(parts.size() - 1);
      }
    }
    std::swap(above, here);
  }
  return parts;
}

// Whether a pixel sampling the page anywhere in the cell may take colour from a texel not clear.
bool PageOpacity::showsAround(const Cells& c, int column, int row, double reach) {
  if (column >= c.columns || row >= c.rows) return true;
  const auto [firstColumn, lastColumn] = cellsReached(column, reach, c.columns);
  const auto [firstRow, lastRow] = cellsReached(row, reach, c.rows);
  return !allMarked(c.clear, c.columns, firstColumn, lastColumn, firstRow, lastRow);
}

}  // namespace lumora
