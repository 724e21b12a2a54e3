// Bitmaps as a photo is taken: a scene drawn into a bitmap, a rectangle of it copied into a
// smaller one, and that one shown on the screen, changed, and shown again.
#include "display/leaves.h"
#include "render_fixture.h"

namespace lumora::test {
namespace {

class RenderBitmapTest : public RenderTest {
 protected:
  static constexpr std::uint32_t kFaintOnWhite = 0xFF8080FF;

  // A red drawing of 20 × 20 points at (10, 10), a blue bitmap of 10 × 10 at (40, 10) and, at
  // (60, 10), blue at half alpha. The scene itself stands far away: drawing it into a bitmap
  // takes it in its own coordinates.
  std::shared_ptr<Container> scene() {
    auto root = container();
    root->setPosition(500, 300);
    add(*root, std::make_shared<Drawing>(solid(20, 20, kRed))).setPosition(10, 10);
    add(*root, std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, kBlue)))
        .setPosition(40, 10);
    auto& faint = add(*root, std::make_shared<Drawing>(solid(10, 10, kBlue)));
    faint.setPosition(60, 10);
    faint.setAlpha(0.5);
    return root;
  }
};

TEST_F(RenderBitmapTest, ASceneDrawnIntoABitmapThenCutAndShownKeepsItsPixels) {
  auto level = scene();
  BitmapData snapshot(100, 40, kWhite);
  snapshot.draw(*level, gpu().renderer());
  EXPECT_EQ(snapshot.pixel(9, 20), kWhite);
  EXPECT_EQ(snapshot.pixel(10, 10), kRed);
  EXPECT_EQ(snapshot.pixel(29, 29), kRed);
  EXPECT_EQ(snapshot.pixel(30, 20), kWhite);
  EXPECT_EQ(snapshot.pixel(45, 15), kBlue);
  EXPECT_TRUE(near(snapshot.pixel(65, 15), kFaintOnWhite)) << hex(snapshot.pixel(65, 15));

  // The cut: red columns 25 to 29, white to 39, blue 40 to 49, white 50 to 54; rows 5 to 24.
  auto photo = std::make_shared<BitmapData>(30, 20, 0xFF00FF00);
  photo->copyPixels(snapshot, 25, 5, 30, 20, 0, 0);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) ASSERT_EQ(photo->pixel(x, y), snapshot.pixel(25 + x, 5 + y));
  }

  // Shown at a position with a fraction, as a photo sits in its holder.
  auto screen = container();
  add(*screen, std::make_shared<Bitmap>(photo)).setPosition(64.75, 10);
  const auto shownAt = [&](const BitmapData& shot, int x, int y) {
    return shot.pixel(65 + x, 10 + y);  // the photo's pixel (x, y), away from its edges
  };
  BitmapData shot = shoot(*screen, 120, 40);
  EXPECT_TRUE(near(shownAt(shot, 2, 10), kRed, 4)) << hex(shownAt(shot, 2, 10));
  EXPECT_TRUE(near(shownAt(shot, 9, 10), kWhite, 4)) << hex(shownAt(shot, 9, 10));
  EXPECT_TRUE(near(shownAt(shot, 20, 10), kBlue, 4)) << hex(shownAt(shot, 20, 10));
  EXPECT_TRUE(near(shownAt(shot, 2, 2), kWhite, 4)) << "row 5 of the scene is above the red";

  // A later photo into the same bitmap shows on the next picture.
  BitmapData second(100, 40, kWhite);
  second.draw(*level, gpu().renderer(), Matrix::translation(-20, 0));
  photo->copyPixels(second, 25, 5, 30, 20, 0, 0);
  shot = shoot(*screen, 120, 40);
  EXPECT_TRUE(near(shownAt(shot, 2, 10), kBlue, 4)) << hex(shownAt(shot, 2, 10));
  EXPECT_TRUE(near(shownAt(shot, 18, 10), kFaintOnWhite, 4)) << hex(shownAt(shot, 18, 10));
}

TEST_F(RenderBitmapTest, DrawingOverABitmapKeepsWhatLiesOutsideTheObject) {
  // The frozen frames are drawn over again and again and never cleared.
  BitmapData frame(100, 40, kGreen);
  auto level = scene();
  frame.draw(*level, gpu().renderer());
  EXPECT_EQ(frame.pixel(5, 5), kGreen);
  EXPECT_EQ(frame.pixel(15, 15), kRed);
  // Half-blue over green, straight alpha in and out.
  EXPECT_TRUE(near(frame.pixel(65, 15), 0xFF008080)) << hex(frame.pixel(65, 15));
  // A transparent bitmap takes colour and alpha as they are drawn.
  BitmapData clear(100, 40, 0x00000000);
  clear.draw(*level, gpu().renderer());
  EXPECT_EQ(clear.pixel(5, 5), 0U);
  EXPECT_TRUE(near(clear.pixel(65, 15), 0x800000FF)) << hex(clear.pixel(65, 15));
}

}  // namespace
}  // namespace lumora::test
