/*
 * Saves a stage as a numbered PNG when the environment names a folder, and otherwise returns
 * before a renderer is started. take() reads the folder anew at each call, builds the file name
 * from the running test, its own count and the step, and has the renderer write it. A failed write
 * becomes a test failure.
 */
#include "support/picture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/offscreen_renderer.h"

namespace lumora::test {

namespace {

constexpr int kNumberWidth = 2;

// Letters, digits, '-' and '.' stay; anything else (blanks, slashes of parameterised tests)
// becomes '-', so that a name is always one plain file name.
std::string fileSafe(const std::string& text) {
  std::string safe = text;
  for (char& c : safe) {
    // The cast matters: isalnum is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '.') c = '-';
  }
  return safe;
}

std::string testName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return "outside-a-test";
  return std::string(info->test_suite_name()) + "." + info->name();
}

// Pads with zeros so that names sort as numbers: 3 gives 03, 12 stays 12. From 100 on the number
// is longer and that order ends.
std::string numbered(int n) {
  std::string s = std::to_string(n);
  if (s.size() < kNumberWidth) s.insert(0, kNumberWidth - s.size(), '0');
  return s;
}

}  // namespace

std::optional<std::filesystem::path> Pictures::folder() {
  const char* value = std::getenv(kVariable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

Rect Pictures::canvas() {
  const char* value = std::getenv(kCanvasVariable);
  constexpr Rect kWide{0, 0, 800, 480};
  constexpr Rect kTall{0, 0, 800, 600};
  return value != nullptr && std::string(value) == "tall" ? kTall : kWide;
}

Pictures::Pictures(const Library& library) : library_(library) {}

// Defined here, where OffscreenRenderer is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
Pictures::~Pictures() = default;

OffscreenRenderer& Pictures::renderer() {
  if (!renderer_) {
    renderer_ =
        std::make_unique<OffscreenRenderer>(library_, std::string(LUMORA_TEST_DATA_DIR) + "/fonts");
  }
  return *renderer_;
}

std::optional<std::filesystem::path> Pictures::take(const Stage& stage, const std::string& step,
                                                    double scale) {
  const auto dir = folder();
  if (!dir) return std::nullopt;
  std::error_code error;
  // The error is not looked at here: without a usable folder it is the save below that fails and
  // reports.
  std::filesystem::create_directories(*dir, error);
  const std::filesystem::path file =
      *dir / (fileSafe(testName()) + "-" + numbered(++taken_) + "-" + fileSafe(step) + ".png");
  if (!renderer().savePng(stage, stage.visibleRect(), scale, file.string())) {
    ADD_FAILURE() << "picture " << file.string() << " not saved: " << renderer().error();
    return std::nullopt;
  }
  return file;
}

}  // namespace lumora::test
