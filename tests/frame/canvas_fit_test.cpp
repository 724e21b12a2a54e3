/*
 * Checks two rules that depend on their arguments alone, each against a table of cases: which part
 * of the canvas a screen size shows, and which device turns are refused. No display, device or
 * frame is needed.
 */
#include "frame/canvas_fit.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct FitCase {
  int width;
  int height;
  double canvasHeight;
};

// The limit is height over width: 1300 / 2000 is 0.65 and stays at 480, while 1301 / 2001 is about
// 0.6502 and gets 600.
TEST(CanvasFit, TallScreensShowTheLowerBand) {
  const FitCase cases[] = {
      {2000, 1300, 480},  // exactly 0.65 keeps the short canvas
      {1024, 768, 600},   // 4:3
      {1920, 1080, 480},  // 16:9
      {1200, 720, 480},   // the desktop window
      {2001, 1301, 600},  // just over 0.65
  };
  for (const auto& c : cases) {
    const Rect r = visibleCanvas(c.width, c.height);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 800);
    EXPECT_EQ(r.height, c.canvasHeight) << c.width << " x " << c.height;
  }
}

struct TurnCase {
  bool wide;
  Orientation before;
  Orientation after;
  bool refused;
};

// A refusal needs all three: a wide stage, a landscape side before, and a side after that is not
// landscape.
TEST(OrientationVeto, RefusesOnlyLeavingLandscapeWithAWideStage) {
  using O = Orientation;
  const TurnCase cases[] = {
      {true, O::RotatedLeft, O::Default, true},
      {true, O::RotatedRight, O::UpsideDown, true},
      {true, O::RotatedLeft, O::RotatedRight, false},
      {true, O::RotatedRight, O::RotatedLeft, false},
      {true, O::Default, O::RotatedLeft, false},  // not on a landscape side yet
      {true, O::Unknown, O::Default, false},
      {false, O::RotatedLeft, O::Default, false},  // a tall stage turns freely
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusesTurn(c.wide, c.before, c.after), c.refused)
        << static_cast<int>(c.before) << " -> " << static_cast<int>(c.after) << " wide " << c.wide;
  }
}

}  // namespace
}  // namespace lumora
