// Renders the drawings of a sheet one by one at the bake's scale, trimmed to their ink.
//
// Guarantees: a drawing's pixels hold all of its ink (the canvas grows if librsvg's estimate of
// the ink falls short) and nothing else; its corner is given in points of its own coordinates,
// on the half-point grid of the 2x pixels, so that pixels map back to points exactly.
#pragma once

#include <memory>
#include <string>

#include "image.h"
#include "sheet.h"

using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's name

namespace lumora::bake {

inline constexpr int kPixelsPerPoint = 2;

struct RenderedDrawing {
  double left = 0;  // corner of the ink, in points
  double top = 0;
  Image pixels;  // the ink's pixels only, straight alpha
};

class SheetRenderer {
 public:
  // With `opaque`, every opacity of the sheet counts as 1 (how hit areas are measured).
  SheetRenderer(const Sheet& sheet, bool opaque);
  SheetRenderer(const SheetRenderer&) = delete;
  SheetRenderer& operator=(const SheetRenderer&) = delete;
  ~SheetRenderer();

  // The drawing alone; a drawing with no ink is a BakeError.
  [[nodiscard]] RenderedDrawing render(const SheetDrawing& drawing) const;

 private:
  [[nodiscard]] Image renderBox(const SheetDrawing& drawing, const PixelBox& box) const;

  std::string file_;
  RsvgHandle* handle_ = nullptr;
  double viewport_[4] = {0, 0, 0, 0};  // the root's user space, so that it maps 1:1
};

}  // namespace lumora::bake
