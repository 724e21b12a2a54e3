// The window's painter: the stage drawn onto the app loop's own screen through the loop's view,
// glows included, where the picture goes straight to the screen and not into a bitmap.
#include <SDL.h>

#include <cstdlib>

#include "display/runtime.h"
#include "platform/app_loop.h"
#include "platform/sdl_painter.h"
#include "render_fixture.h"
#include "support/fake_device.h"

namespace lumora::test {
namespace {

class RenderWindowTest : public RenderTest {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy")
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    loop_ = AppLoop::open(WindowOptions{kWidth, kHeight, false}, error);
    ASSERT_NE(loop_, nullptr) << error;
  }

  // What the screen holds now, before it is presented.
  BitmapData screen() const {
    BitmapData shot(kWidth, kHeight, 0);
    EXPECT_EQ(SDL_RenderReadPixels(loop_->sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   shot.pixels().data(), kWidth * 4),
              0)
        << SDL_GetError();
    return shot;
  }

  static constexpr int kWidth = 200;
  static constexpr int kHeight = 120;
  std::unique_ptr<AppLoop> loop_;
};

TEST_F(RenderWindowTest, ThePainterDrawsTheStageAndItsGlowsOntoTheScreen) {
  FakeDevice device;
  Runtime runtime(library_, device);
  auto& box = add(runtime.stage(), container());
  add(box, std::make_shared<Drawing>(solid(20, 20, kBlue)));
  box.setPosition(40, 20);
  GlowFilter glow;
  glow.color = 0xFFFF00;
  glow.blurX = glow.blurY = 5;
  glow.strength = 3;
  glow.quality = 1;
  box.setFilters({glow});

  SdlPainter painter(*loop_, library_, fontDir());
  // 100 × 60 points on 200 × 120 pixels
  ASSERT_TRUE(painter.paint(runtime.stage(), Matrix::scaling(2, 2), 0xFFFFFF, true));
  const BitmapData shot = screen();

  EXPECT_TRUE(near(shot.pixel(100, 60), kBlue)) << hex(shot.pixel(100, 60));
  // The glow reaches 5 points, 10 pixels, beyond the box's edge at pixel 80.
  const Rgba beside = rgba(shot.pixel(77, 60));
  EXPECT_TRUE(beside.r > 250 && beside.g > 250 && beside.b < 40) << hex(shot.pixel(77, 60));
  EXPECT_EQ(shot.pixel(69, 60), kWhite);
  EXPECT_EQ(shot.pixel(5, 5), kWhite);
  EXPECT_EQ(painter.canvas().stats().glows, 1);
}

}  // namespace
}  // namespace lumora::test
