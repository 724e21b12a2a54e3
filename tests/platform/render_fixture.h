// Real pixels for renderer tests: the offscreen GPU renderer, small trees made by hand and
// atlas pages written as PNG files into a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "display/container.h"
#include "display/leaves.h"
#include "display/library.h"
#include "platform/offscreen_renderer.h"
#include "platform/png_file.h"

namespace lumora::test {

struct Rgba {
  int r, g, b, a;
};

inline Rgba rgba(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF), static_cast<int>(argb >> 24)};
}

// Whether two pixels differ by at most `tolerance` in every channel.
inline bool near(std::uint32_t got, std::uint32_t want, int tolerance = 2) {
  const Rgba g = rgba(got), w = rgba(want);
  return std::abs(g.r - w.r) <= tolerance && std::abs(g.g - w.g) <= tolerance &&
         std::abs(g.b - w.b) <= tolerance && std::abs(g.a - w.a) <= tolerance;
}

inline std::string hex(std::uint32_t argb) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", argb);
  return text;
}

class RenderTest : public ::testing::Test {
 public:
  RenderTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("lumora-render-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::create_directories(folder_);
  }
  ~RenderTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  RenderTest(const RenderTest&) = delete;
  RenderTest& operator=(const RenderTest&) = delete;
  RenderTest(RenderTest&&) = delete;
  RenderTest& operator=(RenderTest&&) = delete;

 protected:
  static constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  static constexpr std::uint32_t kRed = 0xFFFF0000;
  static constexpr std::uint32_t kBlue = 0xFF0000FF;
  static constexpr std::uint32_t kGreen = 0xFF00FF00;

  OffscreenRenderer& gpu() {
    if (!gpu_) gpu_ = std::make_unique<OffscreenRenderer>(library_, fontDir());
    return *gpu_;
  }
  static std::string fontDir() { return std::string(LUMORA_TEST_DATA_DIR) + "/fonts"; }

  // A page of `pixels` (2 pixels a point, as baked) and a drawing that covers all of it, its
  // bounds' corner at `origin` in points.
  std::shared_ptr<const DrawingDef> drawingOf(const BitmapData& pixels, Point origin = {}) {
    const std::string file =
        (folder_ / ("page" + std::to_string(library_.pages().size()) + ".png")).string();
    std::string error;
    if (!writePng(pixels, file, &error)) ADD_FAILURE() << error;
    auto d = std::make_shared<DrawingDef>();
    d->id = "drawing" + std::to_string(library_.pages().size());
    d->page = library_.addPage(AtlasPage{file, pixels.width(), pixels.height()});
    d->texW = pixels.width();
    d->texH = pixels.height();
    d->bounds = {origin.x, origin.y, pixels.width() / 2.0, pixels.height() / 2.0};
    return d;
  }

  // An opaque one-colour drawing of width × height points.
  std::shared_ptr<const DrawingDef> solid(double width, double height, std::uint32_t argb,
                                          Point origin = {}) {
    return drawingOf(BitmapData(static_cast<int>(width * 2), static_cast<int>(height * 2), argb),
                     origin);
  }

  static std::shared_ptr<Container> container() { return std::make_shared<Container>(); }
  template <class T>
  static T& add(Container& parent, std::shared_ptr<T> child) {
    parent.addChild(child);
    return *child;
  }

  // The area (0, 0, width, height) of `root` at `scale` over white.
  BitmapData shoot(const DisplayObject& root, double width, double height, double scale = 1) {
    return gpu().picture(root, Rect{0, 0, width, height}, scale);
  }

  Library library_;
  std::filesystem::path folder_;

 private:
  std::unique_ptr<OffscreenRenderer> gpu_;
};

}  // namespace lumora::test
