// The photos on the real renderer: their size and their cut from the scene, the caption in every
// photo and never on the screen, the date of the orientation; Zorie with each prop, the caption
// and the date whole inside the photo area; the slots used again and the covered photos let go.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/png_file.h"
#include "studio/photo_session_fixture.h"

namespace lumora::test {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr double kCaptionAway = -500;

struct Framing {
  const char* name;
  bool portrait;
  Rect area;         // where the photo is cut from the room
  Point caption;     // where the caption lies while the room is drawn
  const char* date;  // the date stamp the photo shows
};

const Framing kFramings[] = {
    {"landscape", false, {179, 97, 414, 294}, {489.6, 371}, "the_date"},
    {"portrait", true, {238, 66, 294, 362}, {303.1, 88.95}, "the_date1"},
};

// Whether two pixels differ by at most `tolerance` in every channel.
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int da = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(da) > tolerance) return false;
  }
  return true;
}

bool inside(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

std::string describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) +
         " x " + std::to_string(r.height);
}

// What is drawn of an object (visible, not transparent), in the room's points.
Rect drawnBounds(const DisplayObject& o, const DisplayObject& room) {
  if (!o.visible() || o.alpha() <= 0) return {};
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    Rect r;
    for (const DisplayPtr& child : c->children()) r = r.united(drawnBounds(*child, room));
    return r;
  }
  return o.boundsIn(&room);
}

// The share of pixels in a box that differ between two bitmaps.
double differing(const BitmapData& a, int ax, int ay, const BitmapData& b, int bx, int by,
                 int width, int height) {
  int n = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!near(a.pixel(ax + x, ay + y), b.pixel(bx + x, by + y), 8)) ++n;
    }
  }
  return static_cast<double>(n) / (width * height);
}

class PhotoCaptureTest : public PhotoSessionTest, public ::testing::WithParamInterface<Framing> {
 protected:
  // Up to the photo frame of the first photo, in the framing's orientation.
  void untilPhoto(const Framing& f) {
    enterShoot(&SharedState::isBallooon);
    takeBackdrop();
    if (f.portrait) player().tap("cameraFlip");
    player().tap("cameraBtn");
    tickUntil([&] { return shoot().photoHeld(); }, kPhotoLimit, "the photo frame");
  }
};

TEST_P(PhotoCaptureTest, ThePhotoIsCutWholeFromTheSceneWithTheCaptionThatTheScreenNeverShows) {
  const Framing& f = GetParam();
  useRealRenderer();
  untilPhoto(f);
  picture(std::string("developing-") + f.name);
  std::printf("drawn by the %s renderer\n", gpu().driver().c_str());

  const BitmapData& photo = *shoot().latestPhoto();
  if (const auto folder = Pictures::folder()) {
    ASSERT_TRUE(writePng(photo, (*folder / (std::string("photo-") + f.name + ".png")).string()));
  }
  ASSERT_EQ(photo.width(), static_cast<int>(f.area.width));
  ASSERT_EQ(photo.height(), static_cast<int>(f.area.height));

  // Every pixel is the scene's, cut at the area's corner: the frozen frame with the caption
  // holds the scene as it was drawn.
  const BitmapData& withCaption = *shoot().bmpData2;
  const int left = static_cast<int>(f.area.x);
  const int top = static_cast<int>(f.area.y);
  EXPECT_EQ(differing(photo, 0, 0, withCaption, left, top, photo.width(), photo.height()), 0);
  // No column or row is left white.
  for (int x = 0; x < photo.width(); ++x) {
    bool drawn = false;
    for (int y = 0; y < photo.height() && !drawn; ++y) drawn = photo.pixel(x, y) != kWhite;
    ASSERT_TRUE(drawn) << "column " << x << " is white";
  }
  for (int y = 0; y < photo.height(); ++y) {
    bool drawn = false;
    for (int x = 0; x < photo.width() && !drawn; ++x) drawn = photo.pixel(x, y) != kWhite;
    ASSERT_TRUE(drawn) << "row " << y << " is white";
  }

  // The caption is in the photo: its ribbon's box differs from the screen there, which shows the
  // still without it, as the real renderer draws the stage.
  const Rect ribbon = room()->part("siteText").boundsIn(&room()->part("siteText"));
  const int cx = static_cast<int>(f.caption.x + ribbon.x);
  const int cy = static_cast<int>(f.caption.y + ribbon.y);
  const int cw = static_cast<int>(ribbon.width);
  const int ch = static_cast<int>(ribbon.height);
  const BitmapData screen = gpu().picture(game().runtime.stage(), {0, 0, 800, 480});
  EXPECT_GT(differing(photo, cx - left, cy - top, screen, cx, cy, cw, ch), 0.5);
  // Beside the caption, the screen shows what the photo shows (the date and all).
  const bool captionLow = cy - top > photo.height() / 2;
  const int from = captionLow ? 0 : cy + ch - top;
  const int rows = captionLow ? cy - top : photo.height() - from;
  EXPECT_LT(differing(photo, 0, from, screen, left, top + from, photo.width(), rows), 0.01);
  ASSERT_NE(shoot().stillShown(), nullptr);
  EXPECT_EQ(shoot().stillShown()->data(), shoot().bmpData3);

  // The date stamp of the orientation is the one shown, with the visit's date.
  EXPECT_TRUE(room()->part(f.date).visible());
  EXPECT_EQ(dynamic_cast<TextField&>(room()->part(f.date)).text(), "Tuesday, Dec 29, 2026");

  // Through the development and the pose's end the caption stays out of sight.
  for (int i = 0; i < kPhotoLimit && !takesPresses("cameraBtn"); ++i) {
    ASSERT_EQ(room()->part("siteText").x(), kCaptionAway);
    player().tick();
  }
  EXPECT_EQ(shoot().stillShown(), nullptr);
  picture(std::string("print-") + f.name);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PhotoCaptureTest, ::testing::ValuesIn(kFramings),
                         [](const auto& param) { return std::string(param.param.name); });

// With every prop, in both orientations, Zorie and what she holds, the caption and the date lie
// whole inside the photo area at the photo frame; the print in its slot is big enough to enjoy.
TEST_F(PhotoSessionTest, ZorieHerPropTheCaptionAndTheDateLieWholeInEveryPhoto) {
  constexpr double kPrintSide = 90;  // points, the shorter side of a print on the board
  for (const StudioProp& prop : studioProps()) {
    for (const Framing& f : kFramings) {
      for (const StudioProp& other : studioProps()) state().*other.held = false;
      enterShoot(prop.held);
      takeBackdrop();
      if (f.portrait) player().tap("cameraFlip");
      player().tap("cameraBtn");
      tickUntil([&] { return shoot().photoHeld(); }, kPhotoLimit, "the photo frame");
      const std::string what = std::string(prop.pose) + " " + f.name;
      const Rect zorie = drawnBounds(room()->part("zorie"), *room());
      EXPECT_TRUE(inside(f.area, zorie)) << what << ": Zorie at " << describe(zorie);
      const DisplayObject& date = room()->part(f.date);
      EXPECT_TRUE(inside(f.area, date.boundsIn(room()))) << what << ": the date";
      const auto& caption = room()->part("siteText");
      Rect ribbon = caption.boundsIn(&caption);
      ribbon.x += f.caption.x;
      ribbon.y += f.caption.y;
      EXPECT_TRUE(inside(f.area, ribbon)) << what << ": the caption at " << describe(ribbon);
      tickUntil([&] { return takesPresses("cameraBtn"); }, kPhotoLimit, "the pose's end");
      const Rect print = shoot().photosIn(0).back()->boundsIn(nullptr);
      EXPECT_GE(std::min(print.width, print.height), kPrintSide) << what << ": " << describe(print);
    }
  }
}

// The fourth photo goes into the first slot over the first, which develops again; a standing
// photo over a lying one leaves both, a newer lying one lets the older go.
TEST_F(PhotoSessionTest, TheSlotsAreUsedAgainAndACoveredPhotoIsLetGo) {
  enterShoot(&SharedState::isFrame);
  takeBackdrop();
  takeSet();
  ASSERT_EQ(shoot().photosIn(0).size(), 1U);
  const Bitmap* first = shoot().photosIn(0).front();
  player().tap("cameraFlip");
  player().tap("cameraBtn");
  tickUntil([&] { return shoot().photoHeld(); }, kPhotoLimit, "the fourth photo");
  EXPECT_FALSE(room()->part("finishMc").visible());
  const auto& develop = clip("photoMc").find("mc");
  ASSERT_NE(develop, nullptr);
  EXPECT_TRUE(dynamic_cast<const Clip&>(*develop).isPlaying());
  ASSERT_EQ(shoot().photosIn(0).size(), 2U);
  EXPECT_EQ(shoot().photosIn(0).front(), first);  // its edges show beside the standing one
  EXPECT_EQ(shoot().photosIn(0).back()->x(), 64.75);
  tickUntil([&] { return takesPresses("cameraBtn"); }, kPhotoLimit, "the pose's end");
  EXPECT_TRUE(room()->part("finishMc").visible());
  EXPECT_EQ(label("photoMc1"), "print");  // the older prints stay on the board

  player().tap("cameraFlip");
  takePhoto();
  takePhoto();
  takePhoto();  // the seventh, lying, over the first and the standing fourth
  const auto photos = shoot().photosIn(0);
  ASSERT_EQ(photos.size(), 2U);
  EXPECT_NE(photos.front(), first);
  EXPECT_EQ(photos.front()->x(), 64.75);
  EXPECT_EQ(photos.back()->data(), shoot().latestPhoto());
  EXPECT_EQ(shoot().photosIn(1).size(), 1U);
}

}  // namespace
}  // namespace lumora::test
