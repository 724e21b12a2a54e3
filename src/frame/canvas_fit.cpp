/*
 * Chooses the canvas part from the screen's proportions and decides which device turns to refuse.
 */
#include "frame/canvas_fit.h"

namespace lumora {

Rect visibleCanvas(int screenWidth, int screenHeight) {
  // A screen of 1024 × 768 gives 0.75 and so 600 points of height; a width of zero gives 480.
  const double ratio = screenWidth > 0 ? static_cast<double>(screenHeight) / screenWidth : 0;
  return ratio > kTallScreenRatio ? Rect{0, 0, 800, 600} : Rect{0, 0, 800, 480};
}

bool refusesTurn(bool stageWiderThanTall, Orientation before, Orientation after) {
  const bool onLandscapeSide =
      before == Orientation::RotatedLeft || before == Orientation::RotatedRight;
  // Unknown is not portrait, so a turn to it passes.
  const bool toPortrait = after == Orientation::Default || after == Orientation::UpsideDown;
  return stageWiderThanTall && onLandscapeSide && toPortrait;
}

}  // namespace lumora
