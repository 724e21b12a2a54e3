/*
 * Paints a stage by handing its tree and the view to renderTree, over the canvas.
 */
#include "platform/stage_painter.h"

#include "display/render.h"
#include "display/stage.h"

namespace lumora {

void CanvasPainter::paint(const Stage& stage, const Matrix& view) {
  renderTree(stage, view, canvas_);
}

}  // namespace lumora
