/*
 * Scales each axis on its own; the two methods are inverses as long as neither rectangle is empty.
 */
#include "platform/exact_fit.h"

namespace lumora {

Point ExactFit::toCanvas(Point screen) const {
  if (width <= 0 || height <= 0) return {visible.x, visible.y};
  return {visible.x + screen.x * visible.width / width,
          visible.y + screen.y * visible.height / height};
}

Matrix ExactFit::toScreen() const {
  if (visible.empty()) return {};
  const double sx = width / visible.width;
  const double sy = height / visible.height;
  // With visible.x 100 and width 400 on a screen 800 wide, sx is 2 and the offset -200, so canvas
  // x 100 lands at 0.
  return {sx, 0, 0, sy, -visible.x * sx, -visible.y * sy};
}

}  // namespace lumora
