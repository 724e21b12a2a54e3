// Where a drawing hides what lies beneath it: only where every texel that a pixel's colour can
// come from is opaque, the page's shrinking and sampling included.
#include "platform/page_opacity.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// A page of 64 x 64 texels, opaque but for the cell at column 2, row 1 (texels 32 to 47 across,
// 16 to 31 down), and a drawing of 32 x 32 points on all of it.
class PageOpacityTest : public ::testing::Test {
 protected:
  PageOpacityTest() {
    opacity_.learn(
        0, PageOpacity::measure(64, 64, [](int x, int y) {
          return static_cast<std::uint8_t>(x >= 32 && x < 48 && y >= 16 && y < 32 ? 254 : 255);
        }));
    drawing_.page = 0;
    drawing_.texW = drawing_.texH = 64;
    drawing_.bounds = {0, 0, 32, 32};
  }

  PageOpacity opacity_;
  DrawingDef drawing_;
};

TEST_F(PageOpacityTest, HidesOnlyWhereEveryTexelSampledIsOpaque) {
  // One pixel a point: the page is loaded with half its texels a side, so a pixel's colour may
  // come from 1 + 2 texels of the bake either side of its sample point (texel 2x + 1).
  const Matrix onePerPoint = Matrix::scaling(1, 1);
  const struct {
    const char* what;
    PixelBox area;
    bool hides;
  } cases[] = {
      {"far from the clear cell", {2, 2, 12, 6}, true},
      {"beside it, its reach short of it", {2, 8, 14, 16}, true},
      {"beside it, its reach into it", {2, 8, 15, 16}, false},
      {"over it", {16, 8, 20, 12}, false},
      {"below it, its reach short of it", {16, 17, 22, 28}, true},
      {"below it, its reach into it", {16, 16, 22, 28}, false},
      {"at the drawing's edge, its reach beyond", {0, 0, 4, 4}, false},
      {"past the drawing", {20, 20, 40, 30}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(opacity_.hides(drawing_, onePerPoint, c.area, 0.5), c.hides) << c.what;
  }
}

TEST_F(PageOpacityTest, HidesNothingTurnedOrUnknownAndMirrorsTheTexels) {
  const PixelBox area{2, 2, 12, 6};
  EXPECT_TRUE(opacity_.hides(drawing_, Matrix::scaling(1, 1), area, 0.5));
  // Mirrored in place, the clear cell lies at x 8 to 16 of the screen.
  const Matrix mirrored = Matrix::scaling(-1, 1) * Matrix::translation(-32, 0);
  EXPECT_TRUE(opacity_.hides(drawing_, mirrored, area, 0.5)) << "mirrored";
  EXPECT_FALSE(opacity_.hides(drawing_, mirrored, PixelBox{10, 8, 14, 12}, 0.5))
      << "mirrored, over the clear cell";
  const Matrix turned{0.995, 0.0998, -0.0998, 0.995, 0, 0};
  EXPECT_FALSE(opacity_.hides(drawing_, turned, area, 0.5)) << "turned";
  DrawingDef unknown = drawing_;
  unknown.page = 1;
  EXPECT_FALSE(opacity_.hides(unknown, Matrix::scaling(1, 1), area, 0.5)) << "page not decoded";
  DrawingDef hit = drawing_;
  hit.hitArea = true;
  EXPECT_FALSE(opacity_.hides(hit, Matrix::scaling(1, 1), area, 0.5)) << "a hit area";
}

}  // namespace
}  // namespace lumora::test
