/*
 * Reduces a drawing's alpha to a coarse grid of inside and outside cells, and that grid to run
 * lengths. Both work row by row, so a run may carry on from one row into the next.
 */
#include "mask.h"

#include <algorithm>

namespace lumora::bake {

namespace {
constexpr int kThresholdPercent = 10;
}

bool Mask::empty() const {
  return std::none_of(cells.begin(), cells.end(), [](std::uint8_t c) { return c != 0; });
}

Mask maskOf(const Image& pixels, int pixelsPerCell) {
  Mask mask;
  // Rounds up: 10 pixels at 4 per cell give 3 columns, the last only 2 pixels wide.
  mask.cols = (pixels.width() + pixelsPerCell - 1) / pixelsPerCell;
  mask.rows = (pixels.height() + pixelsPerCell - 1) / pixelsPerCell;
  mask.cells.assign(static_cast<std::size_t>(mask.cols) * static_cast<std::size_t>(mask.rows), 0);
  for (int row = 0; row < mask.rows; ++row) {
    for (int col = 0; col < mask.cols; ++col) {
      int alpha = 0, count = 0;
      for (int y = row * pixelsPerCell; y < std::min(pixels.height(), (row + 1) * pixelsPerCell);
           ++y) {
        for (int x = col * pixelsPerCell; x < std::min(pixels.width(), (col + 1) * pixelsPerCell);
             ++x) {
          alpha += Image::alphaOf(pixels.at(x, y));
          ++count;
        }
      }
      // Compares the mean alpha over the pixels really present, so cut-off edge cells are judged
      // fairly. In a cell of 16 the sum must exceed 408: one opaque pixel (255) is too little, two
      // (510) suffice.
      if (alpha * 100 > kThresholdPercent * 255 * count) {
        mask.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.cols) +
                   static_cast<std::size_t>(col)] = kInside;
      }
    }
  }
  return mask;
}

std::vector<int> runsOf(const Mask& mask) {
  std::vector<int> runs;
  // Runs begin with outside, so inside, inside, outside gives 0 2 1.
  std::uint8_t current = 0;
  int length = 0;
  for (std::uint8_t c : mask.cells) {
    if (c != current) {
      runs.push_back(length);
      current = c;
      length = 0;
    }
    ++length;
  }
  runs.push_back(length);
  return runs;
}

}  // namespace lumora::bake
