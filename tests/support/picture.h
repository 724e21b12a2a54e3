// Pictures on request: what the real renderer shows of a stage, saved as PNG files for a person
// to look at, only while the environment variable LUMORA_PICTURES names a folder.
//
//   LUMORA_PICTURES=/tmp/pictures build/bin/test_shell --gtest_filter=Menu*
//
// Files are named after the running test and a running number, such as
// `MenuTest.SettingsOpen-03-after-tap.png`, so that the pictures of one test sort in the order
// they were taken. Without the variable nothing is drawn and no renderer is started, so tests
// cost no more than without pictures. A picture that was asked for and cannot be written fails
// the test. LUMORA_CANVAS=tall asks the room tests for the taller canvas of 800 × 600 instead
// of 800 × 480, to see what a squarer screen shows.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "display/library.h"
#include "display/stage.h"

namespace lumora {
class OffscreenRenderer;
}

namespace lumora::test {

class Pictures {
 public:
  static constexpr const char* kVariable = "LUMORA_PICTURES";
  static constexpr const char* kCanvasVariable = "LUMORA_CANVAS";

  // The canvas a room test shows: 800 × 600 with LUMORA_CANVAS=tall, else 800 × 480.
  static Rect canvas();

  // The folder that pictures go to, or nothing when none were asked for.
  static std::optional<std::filesystem::path> folder();

  explicit Pictures(const Library& library);
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  Pictures(Pictures&&) = delete;
  Pictures& operator=(Pictures&&) = delete;
  ~Pictures();

  // Saves the stage's visible rectangle at `scale` pixels a point; returns the file written, or
  // nothing when pictures are off. `step` says what the picture shows (letters, digits, '-').
  std::optional<std::filesystem::path> take(const Stage& stage, const std::string& step,
                                            double scale = 1);

  // The renderer itself (started on first use), for a fake device that should draw bitmaps.
  OffscreenRenderer& renderer();

 private:
  const Library& library_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  int taken_ = 0;
};

}  // namespace lumora::test
