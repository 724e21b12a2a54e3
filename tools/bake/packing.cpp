#include "packing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lumora::bake {

namespace {

// Room for the losses of shelf packing when guessing a page's width from the area.
constexpr double kAreaSlack = 1.2;

bool sharesPage(const PackSize& s) { return s.width <= kPageSide && s.height <= kPageSide; }

int pageWidthFor(const std::vector<PackSize>& sizes) {
  double area = 0;
  int widest = 1;
  for (const auto& s : sizes) {
    if (!sharesPage(s)) continue;
    area += static_cast<double>(s.width) * s.height;
    widest = std::max(widest, s.width);
  }
  const int square = static_cast<int>(std::ceil(std::sqrt(area * kAreaSlack)));
  return std::min(kPageSide, std::max(widest, square));
}

}  // namespace

PackResult pack(const std::vector<PackSize>& sizes) {
  PackResult result;
  result.spots.resize(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first keeps shelves full; ties keep the sheet's order, so a bake is reproducible.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
  const int width = pageWidthFor(sizes);
  int page = 0, x = 0, shelfTop = 0, shelfHeight = 0;
  result.pageSizes.push_back({0, 0});
  std::vector<std::size_t> alone;
  for (std::size_t i : order) {
    if (!sharesPage(sizes[i])) {
      alone.push_back(i);
      continue;
    }
    const PackSize s = sizes[i];
    if (x + s.width > width) {  // next shelf
      shelfTop += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    if (shelfTop + s.height > kPageSide) {  // next page
      ++page;
      result.pageSizes.push_back({0, 0});
      x = shelfTop = shelfHeight = 0;
    }
    result.spots[i] = {page, x, shelfTop};
    x += s.width;
    shelfHeight = std::max(shelfHeight, s.height);
    auto& used = result.pageSizes.back();
    used.width = std::max(used.width, x);
    used.height = std::max(used.height, shelfTop + s.height);
  }
  // Each on a page of its own, in the sheet's order, after the shared pages.
  std::sort(alone.begin(), alone.end());
  for (std::size_t i : alone) {
    if (result.pageSizes.back().width == 0) result.pageSizes.pop_back();
    result.spots[i] = {static_cast<int>(result.pageSizes.size()), 0, 0};
    result.pageSizes.push_back(sizes[i]);
  }
  return result;
}

}  // namespace lumora::bake
