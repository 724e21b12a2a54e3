/*
 * Connects the story's stage to the benchmark's window and disconnects it again.
 */
#include "bench_play.h"

#include <string>

namespace lumora::bench {

void BenchPlay::showOnScreen() {
  painter_ = std::make_unique<SdlPainter>(screen_.loop(), *library_,
                                          std::string(LUMORA_TEST_DATA_DIR) + "/fonts");
  painter_->preload();
  bitmaps_ = std::make_unique<SdlRenderer>(painter_->canvas());
  game().device.setRenderer(bitmaps_.get());
  screen_.loop().setPainter(painter_.get());
  screen_.loop().attach(&game().runtime.stage());
}

void BenchPlay::TearDown() {
  // The loop was given plain pointers to the stage and the painter, so both are detached before
  // anything they point to is destroyed.
  screen_.loop().attach(nullptr);
  screen_.loop().setPainter(nullptr);
  StoryPlay::TearDown();
  bitmaps_.reset();
  painter_.reset();
}

}  // namespace lumora::bench
