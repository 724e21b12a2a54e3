#include "platform/sdl_painter.h"

#include "display/stage.h"
#include "platform/app_loop.h"
#include "platform/sdl_canvas.h"

namespace lumora {

SdlPainter::SdlPainter(AppLoop& loop, const Library& library, std::string fontDir)
    : canvas_(std::make_unique<SdlCanvas>(*loop.sdlRenderer(), library, std::move(fontDir))) {}

SdlPainter::~SdlPainter() = default;

void SdlPainter::paint(const Stage& stage, const Matrix& view) { canvas_->render(stage, view); }

void SdlPainter::preload() { canvas_->preload(); }

}  // namespace lumora
