// Glows: the falloff of a known blur and strength around an opaque square, its colour, where it
// lies against the shape, that a glow which shows nothing costs no offscreen picture, and that a
// steady one is not composited again.
#include <algorithm>
#include <vector>

#include "platform/glow_compositor.h"
#include "render_fixture.h"

namespace lumora::test {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr int kSquare = 40;

GlowFilter glow(double blur, double strength, int quality) {
  GlowFilter f;
  f.color = kYellow;
  f.alpha = 1;
  f.blurX = f.blurY = blur;
  f.strength = strength;
  f.quality = quality;
  return f;
}

// The glow's alpha beside the middle of a long straight edge, `j` whole pixels out (0: the first
// pixel outside), for one box pass of radius r: the share of the box that covers the shape.
double oneBoxGlow(double r, int j, double strength) {
  return std::clamp(strength * std::max(0.0, r - j) / (2 * r + 1), 0.0, 1.0);
}

class RenderGlowTest : public RenderTest {
 protected:
  // A red square of kSquare points at (margin, margin) with the filter, on a transparent picture.
  BitmapData square(const GlowFilter& f, double scale, double margin = 30) {
    auto root = container();
    auto pixels = std::make_shared<BitmapData>(kSquare, kSquare, kRed);
    auto& holder = add(*root, container());
    holder.setPosition(margin, margin);
    add(holder, std::make_shared<Bitmap>(pixels));
    holder.setFilters({f});
    const double side = kSquare + 2 * margin;
    return gpu().picture(*root, Rect{0, 0, side, side}, scale, 0x00000000);
  }
};

TEST_F(RenderGlowTest, OuterGlowFallsOffOverItsBlurInPointsScaledByItsStrength) {
  for (const double scale : {1.0, 2.0}) {
    for (const double strength : {0.8, 2.0}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + ", strength " + std::to_string(strength));
      const double blur = 8;
      const BitmapData shot = square(glow(blur, strength, 1), scale);
      const int edge = static_cast<int>((30 + kSquare) * scale);  // first pixel right of the square
      const int row = static_cast<int>((30 + kSquare / 2.0) * scale);
      const double r = blur * scale;
      for (const int j :
           {0, 1, static_cast<int>(r / 4), static_cast<int>(r / 2), static_cast<int>(3 * r / 4),
            static_cast<int>(r) - 1, static_cast<int>(r), static_cast<int>(r) + 3}) {
        const Rgba p = rgba(shot.pixel(edge + j, row));
        const int want = static_cast<int>(std::lround(255 * oneBoxGlow(r, j, strength)));
        EXPECT_NEAR(p.a, want, 3) << j << " pixels out";
        if (p.a > 8) {
          EXPECT_TRUE(p.r > 250 && p.g > 250 && p.b < 6) << hex(shot.pixel(edge + j, row));
        }
      }
      // Nothing at the blur's distance and beyond.
      EXPECT_EQ(shot.pixel(edge + static_cast<int>(r), row), 0U);
      // The glow lies under the shape: the square keeps its colour to its edge.
      EXPECT_EQ(shot.pixel(edge - 1, row), kRed);
      EXPECT_EQ(shot.pixel(edge - kSquare * static_cast<int>(scale), row), kRed);
    }
  }
}

TEST_F(RenderGlowTest, BlurAcrossAndDownAreSeparate) {
  GlowFilter f = glow(4, 2, 1);
  f.blurY = 10;
  const BitmapData shot = square(f, 1);
  const int right = 30 + kSquare, middle = 30 + kSquare / 2, below = 30 + kSquare;
  EXPECT_EQ(shot.pixel(right + 6, middle), 0U);
  EXPECT_NEAR(rgba(shot.pixel(middle, below + 6)).a, 255 * oneBoxGlow(10, 6, 2), 3);
}

TEST_F(RenderGlowTest, MorePassesSmoothTheFalloffButNeverReachFurther) {
  // A fractional blur shared by several passes still ends at the blur.
  const double blur = 8.5;
  const int edge = 30 + kSquare, row = 30 + kSquare / 2;
  for (const int quality : {2, 3, 4}) {
    SCOPED_TRACE("quality " + std::to_string(quality));
    const BitmapData shot = square(glow(blur, 3, quality), 1);
    int previous = 256;
    for (int j = 0; j < 9; ++j) {
      const int a = rgba(shot.pixel(edge + j, row)).a;
      EXPECT_LE(a, previous) << j << " pixels out";
      previous = a;
    }
    EXPECT_EQ(rgba(shot.pixel(edge, row)).a, 255);  // strength 3 saturates at the edge
    EXPECT_GT(rgba(shot.pixel(edge + 4, row)).a, 20);
    EXPECT_EQ(shot.pixel(edge + 9, row), 0U);
  }
  const BitmapData shot = square(glow(blur, 3, 3), 1);
  // Corners glow less than sides, but glow: the blur runs both ways.
  const int corner = rgba(shot.pixel(edge + 2, 30 - 3)).a;
  EXPECT_GT(corner, 0);
  EXPECT_LT(corner, rgba(shot.pixel(edge + 2, row)).a);
}

TEST_F(RenderGlowTest, KnockoutAndInnerGlows) {
  const int edge = 30 + kSquare, row = 30 + kSquare / 2;
  GlowFilter f = glow(6, 2, 1);
  f.knockout = true;
  const BitmapData out = square(f, 1);
  EXPECT_EQ(out.pixel(edge - 10, row), 0U) << "the shape is knocked out";
  EXPECT_GT(rgba(out.pixel(edge, row)).a, 200) << "its glow is not";

  f.knockout = false;
  f.inner = true;
  const BitmapData in = square(f, 1);
  EXPECT_EQ(in.pixel(edge, row), 0U) << "an inner glow stays inside";
  // Yellow over the red, as much as the outside reaches in.
  const auto g = static_cast<int>(std::lround(255 * oneBoxGlow(6, 0, 2)));
  EXPECT_TRUE(near(in.pixel(edge - 1, row), 0xFFFF0000U | static_cast<std::uint32_t>(g) << 8, 3))
      << hex(in.pixel(edge - 1, row));
  EXPECT_EQ(in.pixel(edge - 20, row), kRed) << "the middle is beyond its reach";
}

TEST_F(RenderGlowTest, AGlowShowingNothingIsDrawnStraightThrough) {
  // The pulse of a wanted control rests on strength 0 between flashes.
  const BitmapData shot = square(glow(7, 0, 3), 1);
  EXPECT_EQ(gpu().canvas().stats().glows, 0);
  EXPECT_EQ(shot.pixel(30 + kSquare, 50), 0U);
  EXPECT_EQ(shot.pixel(30, 50), kRed);
}

TEST_F(RenderGlowTest, GlowsOfSeveralObjectsAndNestedOnesAllLand) {
  auto root = container();
  auto pixels = std::make_shared<BitmapData>(20, 20, kBlue);
  auto& outer = add(*root, container());
  outer.setPosition(10, 10);
  add(outer, std::make_shared<Bitmap>(pixels));
  auto& inner = add(outer, container());
  inner.setPosition(60, 0);
  add(inner, std::make_shared<Bitmap>(pixels));
  GlowFilter red = glow(5, 2, 1);
  red.color = 0xFF0000;
  inner.setFilters({red});
  outer.setFilters({glow(5, 2, 1)});
  auto& beside = add(*root, container());
  beside.setPosition(10, 60);
  add(beside, std::make_shared<Bitmap>(pixels));
  beside.setFilters({glow(5, 2, 1)});

  const BitmapData shot = gpu().picture(*root, Rect{0, 0, 110, 100}, 1, kWhite);
  EXPECT_EQ(gpu().canvas().stats().glows, 3);
  for (const auto& [x, y] : {std::pair{20, 20}, {80, 20}, {20, 70}}) {
    EXPECT_EQ(shot.pixel(x, y), kBlue) << x << "," << y;
  }
  const Rgba leftOfOuter = rgba(shot.pixel(9, 20));  // yellow over white
  EXPECT_TRUE(leftOfOuter.r == 255 && leftOfOuter.g == 255 && leftOfOuter.b < 40);
  const Rgba rightOfInner = rgba(shot.pixel(90, 20));  // red, then yellow around it, over white
  EXPECT_TRUE(rightOfInner.r == 255 && rightOfInner.b < 40 && rightOfInner.g < 200)
      << hex(shot.pixel(90, 20));
  const Rgba belowBeside = rgba(shot.pixel(20, 80));
  EXPECT_TRUE(belowBeside.r == 255 && belowBeside.g == 255 && belowBeside.b < 40);
  EXPECT_EQ(shot.pixel(50, 50), kWhite) << "no glow between them";
}

TEST_F(RenderGlowTest, AGlowIsReadBackOnlyWhenWhatItShowsOrItsFilterChanged) {
  auto root = container();
  auto pixels = std::make_shared<BitmapData>(kSquare, kSquare, kRed);
  auto& holder = add(*root, container());
  holder.setPosition(30, 30);
  add(holder, std::make_shared<Bitmap>(pixels));
  const GlowFilter pulse = glow(7, 1.6, 3);
  holder.setFilters({pulse});
  const Rect area{0, 0, 100, 100};
  const auto shoot = [&] { return gpu().picture(*root, area, 1.5, 0x00000000); };
  const auto readBacks = [&] { return gpu().canvas().stats().glowReadBacks; };

  const BitmapData first = shoot();
  EXPECT_EQ(readBacks(), 1);
  EXPECT_EQ(shoot().pixels(), first.pixels()) << "kept, and the same to the pixel";
  EXPECT_EQ(readBacks(), 0);
  EXPECT_EQ(gpu().canvas().stats().glows, 1);

  // The pulse's next step, then back to the first: each composited once.
  holder.setFilters({glow(7.8, 0.8, 3)});
  EXPECT_NE(shoot().pixels(), first.pixels());
  EXPECT_EQ(readBacks(), 1);
  holder.setFilters({pulse});
  EXPECT_EQ(shoot().pixels(), first.pixels());
  EXPECT_EQ(readBacks(), 0);

  // What is drawn changes: where it lies, or the pixels of the same bitmap.
  holder.setPosition(31, 30);
  shoot();
  EXPECT_EQ(readBacks(), 1);
  pixels->fill(kBlue);
  const BitmapData touched = shoot();
  EXPECT_EQ(readBacks(), 1);
  EXPECT_EQ(touched.pixel(75, 75), kBlue);
}

TEST(GlowCompositorTest, ReachIsTheBlurInPixelsWhateverTheQuality) {
  for (const int quality : {1, 2, 3, 4}) {
    EXPECT_EQ(GlowCompositor::reach(glow(7, 1, quality), 1.5, true), 11) << quality;
  }
  EXPECT_EQ(GlowCompositor::reach(glow(7, 1, 0), 1.5, true), 0);
  GlowFilter inner = glow(7, 1, 1);
  inner.inner = true;
  EXPECT_EQ(GlowCompositor::reach({inner, glow(4, 1, 1)}, 1, 1, true), 4);
}

}  // namespace
}  // namespace lumora::test
