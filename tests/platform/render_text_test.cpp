// Text fields: ink in the field's colour, placed by its alignment inside its box; a font or a
// texture that cannot be had is an error that names its file.
#include <filesystem>
#include <fstream>

#include "display/leaves.h"
#include "render_fixture.h"

namespace lumora::test {
namespace {

constexpr std::uint32_t kInk = 0x3D2038;

// The pixels that differ from the white background, and their extent.
struct Ink {
  int count = 0;
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  std::uint32_t darkest = 0xFFFFFFFF;
};

Ink inkOf(const BitmapData& shot) {
  Ink ink;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const std::uint32_t p = shot.pixel(x, y);
      if (p == 0xFFFFFFFF) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      if ((p & 0xFF) < (ink.darkest & 0xFF)) ink.darkest = p;
    }
  }
  return ink;
}

class RenderTextTest : public RenderTest {
 protected:
  // A field of 200 × 40 points at (20, 10) showing `text`.
  BitmapData field(const std::string& text, TextStyle::Align align, double scale = 1) {
    TextStyle style;
    style.font = "bold";
    style.size = 24;
    style.color = kInk;
    style.align = align;
    style.width = 200;
    style.height = 40;
    style.text = text;
    auto root = container();
    add(*root, std::make_shared<TextField>(style)).setPosition(20, 10);
    return shoot(*root, 240, 60, scale);
  }
};

TEST_F(RenderTextTest, TextShowsInkOfItsColourWhereItsAlignmentPutsIt) {
  const Ink left = inkOf(field("Zorie", TextStyle::Align::Left));
  ASSERT_GT(left.count, 100);
  EXPECT_TRUE(near(left.darkest, 0xFF000000 | kInk, 6)) << hex(left.darkest);
  EXPECT_LE(left.left, 24);
  EXPECT_GE(left.left, 20);
  // Centred down the box.
  EXPECT_NEAR((left.top + left.bottom) / 2.0, 30, 4);

  const Ink centre = inkOf(field("Zorie", TextStyle::Align::Center));
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 120, 2);
  EXPECT_NEAR(centre.right - centre.left, left.right - left.left, 1);
  const Ink right = inkOf(field("Zorie", TextStyle::Align::Right));
  EXPECT_LE(right.right, 220);
  EXPECT_GE(right.right, 214);

  // Drawn at the size it shows: twice the scale, twice the ink across, still sharp and dark.
  const Ink big = inkOf(field("Zorie", TextStyle::Align::Left, 2));
  EXPECT_NEAR(big.right - big.left, 2 * (left.right - left.left), 3);
  EXPECT_TRUE(near(big.darkest, 0xFF000000 | kInk, 6)) << hex(big.darkest);

  // Ink that would leave the box is cut at its edge.
  const Ink cut = inkOf(field("Zorie dresses up for her photo", TextStyle::Align::Left));
  EXPECT_GT(cut.right, 200);
  EXPECT_LT(cut.right, 220);
  EXPECT_EQ(inkOf(field("", TextStyle::Align::Left)).count, 0);
}

TEST_F(RenderTextTest, AFontOrTextureThatCannotBeHadIsAnErrorNamingIt) {
  const std::filesystem::path fonts = folder_ / "fonts";
  std::filesystem::create_directories(fonts);
  std::ofstream(fonts / "Quicksand-Bold.ttf") << "not a font";
  const std::filesystem::path page = folder_ / "broken.png";
  std::ofstream(page) << "not a picture";

  struct Case {
    const char* what;
    std::string fontDir;
    std::string page;  // a drawing on this page; none: a text field
    std::string named;
  };
  const Case cases[] = {
      {"missing font", (folder_ / "nowhere").string(), "", "Quicksand-Bold.ttf"},
      {"corrupt font", fonts.string(), "", "Quicksand-Bold.ttf"},
      {"missing texture", fontDir(), (folder_ / "lost.png").string(), "lost.png"},
      {"corrupt texture", fontDir(), page.string(), "broken.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Library library;
    auto root = container();
    if (!c.page.empty()) {
      auto d = std::make_shared<DrawingDef>();
      d->id = "broken";
      d->page = library.addPage(AtlasPage{c.page, 8, 8});
      d->texW = d->texH = 8;
      d->bounds = {0, 0, 4, 4};
      add(*root, std::make_shared<Drawing>(d));
    } else {
      TextStyle style;
      style.font = "bold";
      style.text = "3";
      add(*root, std::make_shared<TextField>(style));
    }
    OffscreenRenderer renderer(library, c.fontDir);
    try {
      (void)renderer.picture(*root, Rect{0, 0, 10, 10});
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lumora::test
