// What draws the stage's pictures for the app loop: the loop clears the screen, the painter draws
// the stage over it through `view` (canvas points to the screen's pixels), the loop presents.
#pragma once

#include "display/geometry.h"

namespace lumora {

class Canvas;
class Stage;

class StagePainter {
 public:
  virtual ~StagePainter() = default;
  virtual void paint(const Stage& stage, const Matrix& view) = 0;
};

// The display runtime's own walk of the tree into any canvas.
class CanvasPainter final : public StagePainter {
 public:
  explicit CanvasPainter(Canvas& canvas) : canvas_(canvas) {}
  void paint(const Stage& stage, const Matrix& view) override;

 private:
  Canvas& canvas_;
};

}  // namespace lumora
