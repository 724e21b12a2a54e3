// Where a drawing hides what lies beneath it: only where every texel that a pixel's colour can
// come from is opaque, the page's shrinking and sampling included; and where it shows at all.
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

// A page of 128 x 64 texels (8 x 4 cells), clear but for a texel in the cell at column 2, row 1
// and one in the cell at column 6, row 3. Sampling reaches less than a cell, so the parts that
// show are the cells next to those two, or on them, cut to the drawing's texels.
TEST(ShownPartsTest, LeavesOutWhatOnlyClearTexelsColour) {
  PageOpacity opacity;
  opacity.learn(
      3, PageOpacity::measure(128, 64, [](int x, int y) {
        return static_cast<std::uint8_t>((x == 40 && y == 20) || (x == 100 && y == 60) ? 1 : 0);
      }));
  using Box = PageOpacity::TexelBox;
  const struct {
    const char* what;
    Box texels;
    std::vector<Box> parts;
  } cases[] = {
      {"the whole page, rows that show the same merged",
       {0, 0, 128, 64},
       {{16, 0, 64, 48}, {80, 32, 128, 64}}},
      {"its texels starting and ending inside cells",
       {20, 8, 120, 58},
       {{20, 8, 64, 48}, {80, 32, 120, 58}}},
      {"clear itself, its sampling reaching the texel beside it",
       {16, 0, 32, 16},
       {{16, 0, 32, 16}}},
      {"clear and far from any other", {64, 0, 80, 16}, {}},
  };
  for (const auto& c : cases) {
    DrawingDef d;
    d.page = 3;
    d.texX = c.texels.left;
    d.texY = c.texels.top;
    d.texW = c.texels.right - c.texels.left;
    d.texH = c.texels.bottom - c.texels.top;
    for (const double fraction : {0.25, 1.0}) {
      const auto parts = opacity.shownParts(d, fraction);
      ASSERT_TRUE(parts.has_value()) << c.what;
      EXPECT_EQ(*parts, c.parts) << c.what << ", " << fraction << " of the texels loaded";
    }
  }
}

TEST(ShownPartsTest, KnowsNothingOfAPageNotDecoded) {
  PageOpacity opacity;
  DrawingDef d;
  d.page = 0;
  d.texW = d.texH = 16;
  EXPECT_FALSE(opacity.shownParts(d, 1).has_value());
}

}  // namespace
}  // namespace lumora::test
