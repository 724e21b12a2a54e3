// Outer and inner glows on a small picture in memory.
//
// A glow blurs the picture's alpha with `quality` box passes that share the blur between them,
// so that it reaches `blur` points from the shape (in whole pixels, rounded up) whatever the
// quality; more passes only round the falloff. The
// blurred alpha is multiplied by the strength, clamped to 1, multiplied by the glow's alpha and
// tinted with its colour. An outer glow lies under the picture (or alone around the shape's hole,
// with knockout); an inner one lies over it inside the shape (or alone, with knockout). Several
// filters apply in order, each to the result of the one before.
//
// Pixels are premultiplied 0xAARRGGBB. The buffers are kept between calls, so a glow of a steady
// size allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "display/display_object.h"

namespace lumora {

class GlowCompositor {
 public:
  // How far a filter's glow reaches beyond the shape, in whole pixels along one axis.
  static int reach(const GlowFilter& filter, double blurPixelsPerPoint, bool horizontal);
  // How far a list of filters reaches together (each glows around the one before).
  static int reach(const std::vector<GlowFilter>& filters, double pixelsPerPointX,
                   double pixelsPerPointY, bool horizontal);
  // Whether the filter changes nothing (no glow shown and the picture kept).
  static bool isIdle(const GlowFilter& filter);

  // Applies the filters to `pixels` (width × height) in place. The picture must have a margin of
  // at least reach() transparent pixels on each side, or the glow is cut at its edge.
  void apply(std::vector<std::uint32_t>& pixels, int width, int height,
             const std::vector<GlowFilter>& filters, double pixelsPerPointX,
             double pixelsPerPointY);

 private:
  void applyOne(const GlowFilter& filter, double blurX, double blurY);  // in pixels
  void blur(double radius, bool horizontal, float outside);
  void blurLine(float* start, int count, int stride, double radius, float outside);

  int width_ = 0;
  int height_ = 0;
  std::vector<float> rgba_;    // the picture, premultiplied, four floats a pixel
  std::vector<float> spread_;  // the alpha (or its complement) being blurred
  std::vector<float> line_;    // one padded row or column
  std::vector<double> sums_;   // running sums over line_
};

}  // namespace lumora
