// What draws the stage's pictures for the app loop: the painter brings the screen up to date with
// the stage through `view` (canvas points to the screen's pixels) over the colour under
// everything, and the loop presents what it drew.
#pragma once

#include <cstdint>

#include "display/geometry.h"

namespace lumora {

class Stage;

class StagePainter {
 public:
  virtual ~StagePainter() = default;
  // `whole`: what the screen showed is lost and must all be drawn again. Returns whether the
  // screen changed (false: it still shows the last picture, and there is nothing to present).
  virtual bool paint(const Stage& stage, const Matrix& view, std::uint32_t background,
                     bool whole) = 0;
};

}  // namespace lumora
