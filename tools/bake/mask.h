// Hit masks: one cell per point from a drawing's corner; a cell is in the shape when its pixels
// are on average more than a tenth opaque, so that soft edges and shadows count but haze does not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace lumora::bake {

inline constexpr std::uint8_t kInside = 255;

struct Mask {
  int cols = 0;
  int rows = 0;
  std::vector<std::uint8_t> cells;  // row by row: 0 outside, kInside inside
  [[nodiscard]] bool empty() const;
};

// `pixelsPerCell` pixels of the image make one cell along each side; the last may be partial.
[[nodiscard]] Mask maskOf(const Image& pixels, int pixelsPerCell);

// Run lengths of the cells, alternately outside and inside, starting outside.
[[nodiscard]] std::vector<int> runsOf(const Mask& mask);

}  // namespace lumora::bake
