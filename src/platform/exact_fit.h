// The exact-fit scale mode: the stage's visible rectangle stretched over the whole screen in both
// directions, its proportions not kept. The same mapping serves input (screen to canvas) and
// drawing (canvas to screen), so that a press lands where its picture was drawn.
#pragma once

#include "display/geometry.h"

namespace lumora {

struct ExactFit {
  Rect visible;      // in canvas points
  double width = 0;  // the screen, in whatever unit the caller's points are in
  double height = 0;

  // A point of the screen in canvas points. An empty screen maps everything to the corner.
  [[nodiscard]] Point toCanvas(Point screen) const;
  // Canvas points to screen units: the base matrix for drawing the stage.
  [[nodiscard]] Matrix toScreen() const;
};

}  // namespace lumora
