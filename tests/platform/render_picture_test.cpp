// Pictures on request: a test's stage saved as a PNG only while LUMORA_PICTURES names a folder.
#include <cstdlib>

#include "display/runtime.h"
#include "render_fixture.h"
#include "support/fake_device.h"
#include "support/picture.h"

namespace lumora::test {
namespace {

// Runs one stage through the same Pictures object with the variable unset, then set, and reads the
// saved file back. The fixture restores the process-wide variable, so later tests see the value
// they would have had.
class RenderPictureTest : public RenderTest {
 public:
  RenderPictureTest() {
    // Copied into a string because setenv and unsetenv may invalidate getenv's pointer; an empty
    // optional means it was unset.
    if (const char* v = std::getenv(Pictures::kVariable)) saved_ = v;
  }
  ~RenderPictureTest() override {
    if (saved_) {
      ::setenv(Pictures::kVariable, saved_->c_str(), 1);
    } else {
      ::unsetenv(Pictures::kVariable);
    }
  }
  RenderPictureTest(const RenderPictureTest&) = delete;
  RenderPictureTest& operator=(const RenderPictureTest&) = delete;
  RenderPictureTest(RenderPictureTest&&) = delete;
  RenderPictureTest& operator=(RenderPictureTest&&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST_F(RenderPictureTest, TheStageIsSavedOnlyWhenPicturesAreAskedFor) {
  FakeDevice device;
  Runtime runtime(library_, device);
  runtime.stage().addChild(std::make_shared<Drawing>(solid(10, 10, kRed)));
  runtime.stage().childAt(0)->setPosition(100, 50);
  Pictures pictures(library_);

  ::unsetenv(Pictures::kVariable);
  EXPECT_FALSE(pictures.take(runtime.stage(), "nothing"));

  const auto dir = folder_ / "pictures";
  ::setenv(Pictures::kVariable, dir.c_str(), 1);
  const auto file = pictures.take(runtime.stage(), "red square");
  ASSERT_TRUE(file);
  // The refused take used up no number, so this is 01, and the label's space becomes a hyphen.
  EXPECT_EQ(file->filename().string(),
            "RenderPictureTest.TheStageIsSavedOnlyWhenPicturesAreAskedFor-01-red-square.png");
  const auto saved = readPng(file->string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 800);
  EXPECT_EQ(saved->height(), 480);
  // The square covers x 100 to 109 and y 50 to 59, so x 95 is background.
  EXPECT_EQ(saved->pixel(105, 55), kRed);
  EXPECT_EQ(saved->pixel(95, 55), kWhite);
}

}  // namespace
}  // namespace lumora::test
