// The window's painter: the stage drawn onto the app loop's own screen through the loop's view,
// glows included, where the picture goes straight to the screen and not into a bitmap; and drawn
// again only where it changed.
#include <SDL.h>

#include <cstdlib>
#include <functional>

#include "display/leaves.h"
#include "display/runtime.h"
#include "display/stage.h"
#include "platform/app_loop.h"
#include "platform/kept_picture.h"
#include "platform/picture_compare.h"
#include "platform/sdl_painter.h"
#include "render_fixture.h"
#include "support/fake_device.h"

namespace lumora::test {
namespace {

constexpr std::uint32_t kBackground = 0x203040;

class RenderWindowTest : public RenderTest {
 protected:
  void open(int width, int height) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy")
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    loop_ = AppLoop::open(WindowOptions{width, height, false}, error);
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

  // Draws what changed and compares the screen with the whole drawn anew.
  void drawAndCompare(const Stage& stage, SdlPainter& painter, const char* what) {
    SCOPED_TRACE(what);
    loop_->drawIfDirty();
    const PictureDifference d =
        screenAgainstWhole(painter.canvas(), stage, Matrix::scaling(0.75, 0.75), kBackground);
    EXPECT_EQ(d.mostChannel, 0) << d.pixelsDiffering << " pixels differ, PSNR " << d.psnrDb;
  }

  static constexpr int kWidth = 200;
  static constexpr int kHeight = 120;
  std::unique_ptr<AppLoop> loop_;
};

TEST_F(RenderWindowTest, ThePainterDrawsTheStageAndItsGlowsOntoTheScreen) {
  open(kWidth, kHeight);
  ASSERT_FALSE(HasFatalFailure());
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

// The painter draws only the areas that changed, onto what the screen kept: after every kind of
// change, the screen must show what drawing the whole tree shows, pixel for pixel, and the small
// changes must have been drawn as areas, not whole.
TEST_F(RenderWindowTest, EveryChangeDrawnInAreasShowsWhatTheWholeShows) {
  open(600, 360);  // 0.75 pixels a point
  ASSERT_FALSE(HasFatalFailure());
  loop_->setClearColor(kBackground);
  FakeDevice device;
  Runtime runtime(library_, device);
  Stage& stage = runtime.stage();
  add(stage, std::make_shared<Drawing>(solid(800, 480, 0xFFE0C090)));
  // A frame, opaque but for a hole in its middle, over a block that shows through the hole.
  auto& beneath = add(stage, std::make_shared<Drawing>(solid(40, 40, kGreen)));
  beneath.setPosition(470, 290);
  BitmapData framePixels(400, 320, 0xFF604080);
  for (int y = 80; y < 240; ++y) {
    for (int x = 120; x < 280; ++x) framePixels.pixels()[static_cast<std::size_t>(y) * 400 + x] = 0;
  }
  add(stage, std::make_shared<Drawing>(drawingOf(framePixels))).setPosition(450, 250);
  auto& mover = add(stage, std::make_shared<Drawing>(solid(60, 40, kRed)));
  mover.setPosition(100, 100);
  auto& glowing = add(stage, container());
  add(glowing, std::make_shared<Drawing>(solid(50, 50, kBlue)));
  glowing.setPosition(400, 200);
  GlowFilter glow;
  glow.blurX = glow.blurY = 8;
  glowing.setFilters({glow});
  TextStyle style;
  style.text = "one";
  style.size = 30;
  style.width = 200;
  style.height = 40;
  auto& text = add(stage, std::make_shared<TextField>(style));
  text.setPosition(50, 350);
  auto pixels = std::make_shared<BitmapData>(40, 40, kGreen);
  auto& photo = add(stage, std::make_shared<Bitmap>(pixels));
  photo.setPosition(600, 50);
  auto& veil = add(stage, std::make_shared<Drawing>(solid(80, 48, 0xFF000000)));
  veil.setScaleX(10);  // a veil is a small rectangle drawn ten times its size
  veil.setScaleY(10);
  veil.setAlpha(0.5);
  veil.setVisible(false);
  auto& hand = add(stage, std::make_shared<Drawing>(solid(30, 30, 0xC0FFFFFF)));
  hand.setPosition(300, 300);
  // A ring, clear in its middle, its inner edge half clear: drawn as the parts of it that show.
  BitmapData ringPixels(120, 120, 0xFFE08020);
  for (int y = 26; y < 94; ++y) {
    for (int x = 26; x < 94; ++x) {
      const bool edge = x < 30 || x >= 90 || y < 30 || y >= 90;
      ringPixels.pixels()[static_cast<std::size_t>(y) * 120 + x] = edge ? 0x60E08020 : 0;
    }
  }
  auto& ring = add(stage, std::make_shared<Drawing>(drawingOf(ringPixels)));
  ring.setPosition(680, 330);

  SdlPainter painter(*loop_, library_, fontDir());
  loop_->setPainter(&painter);
  loop_->attach(&stage);
  drawAndCompare(stage, painter, "the first picture, whole");
  const KeptPicture::Stats first = painter.kept().stats();
  EXPECT_EQ(first.whole, 1U);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a move", [&] { mover.setX(130.3); }},
      {"what lies beneath the hole moves", [&] { beneath.setPosition(520, 310); }},
      {"a move over the frame", [&] { mover.setPosition(470, 255); }},
      {"a move back", [&] { mover.setPosition(130.3, 100); }},
      {"a turn and a scale", [&] { mover.setRotation(20), mover.setScaleX(1.3); }},
      {"a ring turns and grows",
       [&] { ring.setRotation(33), ring.setScaleX(1.7), ring.setScaleY(0.6), ring.setX(650.2); }},
      {"a fade", [&] { mover.setAlpha(0.4); }},
      {"a glow's pulse", [&] { glow.strength = 4, glow.alpha = 0.6, glowing.setFilters({glow}); }},
      {"a glow's content moves", [&] { glowing.setY(205); }},
      {"a text changes", [&] { text.setText("two words"); }},
      {"a bitmap's pixels", [&] { pixels->fill(kRed), photo.invalidate(); }},
      {"the hand over the glow", [&] { hand.setPosition(420, 210); }},
      {"a child comes", [&] { add(glowing, std::make_shared<Drawing>(solid(10, 10, kGreen))); }},
      {"a child goes", [&] { stage.removeChild(&mover); }},
      {"order changes", [&] { stage.setChildIndex(&hand, 1); }},
      {"hidden", [&] { photo.setVisible(false); }},
      {"the veil over all", [&] { veil.setVisible(true); }},
      {"the hand over the veil", [&] { stage.setChildIndex(&hand, stage.numChildren() - 1); }},
      {"the hand moves on the veil", [&] { hand.setPosition(200, 100); }},
      // The pause screen's still picture: opaque, over a level that plays on beneath it.
      {"a still picture over all",
       [&] {
         stage.addChildAt(std::make_shared<Bitmap>(std::make_shared<BitmapData>(800, 480, kGreen)),
                          stage.numChildren() - 1);
       }},
      {"what lies beneath moves", [&] { glowing.setX(420), text.setText("three"); }},
      {"the hand moves on the still picture", [&] { hand.setPosition(250, 120); }},
  };
  for (const auto& [what, change] : changes) {
    const std::uint64_t hidden = painter.kept().stats().hiddenAreas;
    change();
    drawAndCompare(stage, painter, what);
    // Over the opaque backdrop, nothing beneath an area is drawn, nor is the area filled first.
    if (std::string(what) == "a move") {
      EXPECT_GT(painter.kept().stats().hiddenAreas, hidden);
    }
  }
  const KeptPicture::Stats after = painter.kept().stats();
  // The veil and the still picture cover the screen: each is drawn whole; what moves beneath the
  // still picture shows nowhere, so draws nothing; every other change is drawn as areas.
  EXPECT_EQ(after.whole, first.whole + 2);
  EXPECT_EQ(after.unchanged, 1U);
  EXPECT_EQ(after.partial, std::size(changes) - 3);

  // Nothing changed: nothing drawn, nothing presented.
  const auto presented = loop_->pictures();
  stage.markDirty();
  EXPECT_TRUE(loop_->drawIfDirty());
  EXPECT_EQ(loop_->pictures(), presented);
  EXPECT_EQ(painter.kept().stats().unchanged, 2U);

  // A window exposed again is drawn whole.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = loop_->windowId();
  SDL_PushEvent(&exposed);
  loop_->pumpEvents();
  drawAndCompare(stage, painter, "exposed");
  EXPECT_EQ(painter.kept().stats().whole, after.whole + 1);
  loop_->attach(nullptr);
  loop_->setPainter(nullptr);
}

}  // namespace
}  // namespace lumora::test
