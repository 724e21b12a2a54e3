// Drawings land where their matrix says, alpha multiplies down the tree, and runs of drawings on
// one page reach the GPU together.
#include <cmath>
#include <utility>

#include "display/leaves.h"
#include "render_fixture.h"

namespace lumora::test {
namespace {

class RenderGeometryTest : public RenderTest {
 protected:
  // A drawing of 20 × 10 points about its registration point (-10, -5): red left, blue right.
  std::shared_ptr<const DrawingDef> halves() {
    BitmapData page(40, 20, kRed);
    for (int y = 0; y < 20; ++y) {
      for (int x = 20; x < 40; ++x) page.setPixel(x, y, kBlue);
    }
    return drawingOf(page, {-10, -5});
  }
};

struct Placed {
  const char* name;
  Transform transform;
};

// The points of the drawing to look at, in its own coordinates: well inside each half, and just
// beyond each side.
struct Probe {
  Point local;
  std::uint32_t colour;
};
constexpr Probe kProbes[] = {
    {{-5, 0}, 0xFFFF0000},  {{5, 0}, 0xFF0000FF},  {{-8, -3}, 0xFFFF0000},  {{8, 3}, 0xFF0000FF},
    {{-13, 0}, 0xFFFFFFFF}, {{13, 0}, 0xFFFFFFFF}, {{0, -8.5}, 0xFFFFFFFF}, {{0, 8.5}, 0xFFFFFFFF}};

TEST_F(RenderGeometryTest, DrawingLandsWhereItsMatrixSays) {
  const Placed cases[] = {
      {"moved", {60, 40, 1, 1, 0, 0}},         {"rotated", {60, 40, 1.5, 1.5, 30, 0}},
      {"upside down", {60, 40, 1, 1, 180, 0}}, {"stretched", {60, 40, 3, 0.6 * 2, 0, 0}},
      {"skewed", {60, 40, 1.5, 1.5, 0, 25}},   {"mirrored and turned", {60, 40, -2, 1.5, -70, 10}},
  };
  const auto def = halves();
  for (const auto& c : cases) {
    for (const double scale : {1.0, 1.5}) {
      SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
      auto root = container();
      Drawing& d = add(*root, std::make_shared<Drawing>(def));
      d.applyTimeline(c.transform, 1);
      const BitmapData shot = shoot(*root, 120, 80, scale);
      const Matrix m = Matrix::scaling(scale, scale) * c.transform.matrix();
      for (const auto& probe : kProbes) {
        const Point p = m.apply(probe.local);
        const std::uint32_t got =
            shot.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
        EXPECT_TRUE(near(got, probe.colour, 8))
            << "local (" << probe.local.x << ", " << probe.local.y << ") at pixel (" << p.x << ", "
            << p.y << "): " << hex(got) << ", want " << hex(probe.colour);
      }
    }
  }
}

TEST_F(RenderGeometryTest, AlphaMultipliesDownTheTreeAndHiddenObjectsAreNotDrawn) {
  const auto black = solid(10, 10, 0xFF000000);
  auto root = container();
  auto& outer = add(*root, container());
  outer.setAlpha(0.5);
  auto& inner = add(outer, container());
  inner.setAlpha(0.5);
  add(inner, std::make_shared<Drawing>(black));           // 0.25 in all
  add(outer, std::make_shared<Drawing>(black)).setX(20);  // 0.5
  auto& hidden = add(*root, std::make_shared<Drawing>(black));
  hidden.setX(40);
  hidden.setVisible(false);
  // A bitmap's own translucent pixels multiply with the tree's alpha as well.
  auto pixels = std::make_shared<BitmapData>(10, 10, 0x80000000);
  auto& shown = add(outer, std::make_shared<Bitmap>(pixels));
  shown.setX(60);

  const BitmapData shot = shoot(*root, 80, 10);
  EXPECT_TRUE(near(shot.pixel(5, 5), 0xFFBFBFBF, 2)) << hex(shot.pixel(5, 5));
  EXPECT_TRUE(near(shot.pixel(25, 5), 0xFF808080, 2)) << hex(shot.pixel(25, 5));
  EXPECT_EQ(shot.pixel(45, 5), kWhite);
  EXPECT_TRUE(near(shot.pixel(65, 5), 0xFFBFBFBF, 2)) << hex(shot.pixel(65, 5));
}

TEST_F(RenderGeometryTest, DrawingsOfOnePageGoToTheGpuInOneCallAndThePageLoadsOnce) {
  const auto a = solid(4, 4, kRed);
  const auto b = solid(4, 4, kBlue);
  auto root = container();
  for (int i = 0; i < 30; ++i) add(*root, std::make_shared<Drawing>(a)).setX(i * 5);
  for (int i = 0; i < 30; ++i) add(*root, std::make_shared<Drawing>(b)).setPosition(i * 5, 10);
  // Off-screen drawings are skipped: they neither break the run nor reach the GPU.
  add(*root, std::make_shared<Drawing>(b)).setX(-50);
  for (int frame = 0; frame < 3; ++frame) {
    const BitmapData shot = shoot(*root, 150, 20);
    EXPECT_EQ(shot.pixel(147, 2), kRed);
    EXPECT_EQ(shot.pixel(147, 12), kBlue);
  }
  EXPECT_EQ(gpu().canvas().stats().geometryCalls, 2);
  EXPECT_EQ(gpu().canvas().stats().pageLoads, 2);
}

// A page holds the pixels that the view shows of it: stripes one bake pixel wide blur into one
// colour on a window of one pixel a point, and show once the window grows to the bake's two.
// A page loaded for a larger window serves a smaller one as it is.
TEST_F(RenderGeometryTest, PagesHoldThePixelsTheViewShowsAndReloadWhenItGrows) {
  BitmapData stripes(16, 16, kRed);
  for (int y = 0; y < 16; ++y) {
    for (int x = 1; x < 16; x += 2) stripes.setPixel(x, y, kBlue);
  }
  auto root = container();
  add(*root, std::make_shared<Drawing>(drawingOf(stripes)));
  const SdlCanvas::Stats& stats = gpu().canvas().stats();

  const BitmapData small = shoot(*root, 8, 8, 1);
  EXPECT_TRUE(near(small.pixel(3, 3), 0xFF800080, 12)) << hex(small.pixel(3, 3));
  EXPECT_EQ(stats.pageLoads, 1);

  const BitmapData large = shoot(*root, 16, 16, 2);
  EXPECT_TRUE(near(large.pixel(6, 6), kRed, 8)) << hex(large.pixel(6, 6));
  EXPECT_TRUE(near(large.pixel(7, 6), kBlue, 8)) << hex(large.pixel(7, 6));
  EXPECT_EQ(stats.pageLoads, 2);

  static_cast<void>(shoot(*root, 8, 8, 1));
  EXPECT_EQ(stats.pageLoads, 2);
  EXPECT_EQ(stats.pageDrops, 0);
}

// Pages over the budget: each page here is said to be 64 MB (the pixels are a few), so that two
// do not fit. The one not drawn in the picture under way goes; one drawn in it never does, even
// when the two of them are more than the budget. A picture's pages are loaded before it is
// drawn, so that none of them makes way for another.
TEST_F(RenderGeometryTest, PagesBeyondTheBudgetAreLetGoButNeverOneInThePictureUnderWay) {
  constexpr int kSide = 4096;  // 64 MB as a texture
  static_assert(2 * std::size_t{kSide} * kSide * 4 > SdlCanvas::kPageBudget);
  const auto bigPage = [this](std::uint32_t argb) {
    const BitmapData pixels(8, 8, argb);
    const std::string file = (folder_ / (hex(argb) + ".png")).string();
    std::string error;
    if (!writePng(pixels, file, &error)) ADD_FAILURE() << error;
    auto d = std::make_shared<DrawingDef>();
    d->page = library_.addPage(AtlasPage{file, kSide, kSide});
    d->texW = d->texH = pixels.width();
    d->bounds = {0, 0, 4, 4};
    return std::shared_ptr<const DrawingDef>(d);
  };
  const auto red = bigPage(kRed);
  const auto blue = bigPage(kBlue);
  const auto shows = [this](std::initializer_list<std::shared_ptr<const DrawingDef>> drawings) {
    auto root = container();
    double x = 0;
    for (const auto& d : drawings)
      add(*root, std::make_shared<Drawing>(d)).setX(std::exchange(x, x + 4));
    return shoot(*root, 8, 4);
  };
  const SdlCanvas::Stats& stats = gpu().canvas().stats();

  EXPECT_EQ(shows({red}).pixel(1, 1), kRed);
  EXPECT_EQ(shows({blue}).pixel(1, 1), kBlue);
  EXPECT_EQ(stats.pageLoads, 2);
  EXPECT_EQ(stats.pageDrops, 1);

  const BitmapData both = shows({red, blue});
  EXPECT_EQ(both.pixel(1, 1), kRed);
  EXPECT_EQ(both.pixel(5, 1), kBlue);
  EXPECT_EQ(stats.pageLoads, 3);  // red again, and blue kept beside it
  EXPECT_EQ(stats.pageDrops, 1);
}

}  // namespace
}  // namespace lumora::test
