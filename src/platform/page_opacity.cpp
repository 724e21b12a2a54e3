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
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (!c.opaque[static_cast<std::size_t>(row) * static_cast<std::size_t>(c.columns) +
                    static_cast<std::size_t>(column)]) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace lumora
