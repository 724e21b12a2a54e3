// How the app frame fits the logical canvas to a screen, and which turns of the device it refuses.
#pragma once

#include "display/geometry.h"
#include "display/stage.h"

namespace lumora {

// Screens whose height-to-width ratio exceeds this show 800 × 600 points, others 800 × 480.
inline constexpr double kTallScreenRatio = 0.65;

Rect visibleCanvas(int screenWidth, int screenHeight);

// A wide stage held on either landscape side refuses a turn upright or upside down.
bool refusesTurn(bool stageWiderThanTall, Orientation before, Orientation after);

}  // namespace lumora
