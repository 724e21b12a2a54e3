// Shelf packing of rectangles onto atlas pages of at most kMaxPageSide pixels a side.
//
// Guarantees: rectangles do not overlap and lie inside their page; the first page is as wide as
// a square holding every rectangle would be (or the widest rectangle), and a new page starts only
// when a page would grow beyond kMaxPageSide.
#pragma once

#include <vector>

namespace lumora::bake {

inline constexpr int kMaxPageSide = 4096;

struct PackSize {
  int width = 0;
  int height = 0;
};

struct PackSpot {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PackResult {
  std::vector<PackSpot> spots;      // one per size, in the order given
  std::vector<PackSize> pageSizes;  // trimmed to what is used
};

// Sizes larger than a page are the caller's to refuse.
[[nodiscard]] PackResult pack(const std::vector<PackSize>& sizes);

}  // namespace lumora::bake
