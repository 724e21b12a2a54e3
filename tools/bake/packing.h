// Shelf packing of rectangles onto atlas pages of at most kPageSide pixels a side.
//
// Guarantees: rectangles do not overlap and lie inside their page; a rectangle wider or taller
// than kPageSide has a page of its own, of its size, after the shared pages; the first shared page
// is as wide as a square holding every shared rectangle would be (or the widest of them), and a
// new shared page starts only when a page would grow beyond kPageSide. Pages are small so that a
// picture decodes and holds only the pages with what it draws, not a whole sheet.
#pragma once

#include <vector>

namespace lumora::bake {

inline constexpr int kPageSide = 1024;
// The largest drawing a page of its own may hold: what every renderer can have as a texture.
inline constexpr int kMaxDrawingSide = 4096;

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

// Sizes larger than kMaxDrawingSide are the caller's to refuse.
[[nodiscard]] PackResult pack(const std::vector<PackSize>& sizes);

}  // namespace lumora::bake
