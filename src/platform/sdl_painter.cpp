/*
 * Sets up a canvas on the loop's SDL renderer and lets the kept picture paint each stage through
 * it.
 */
#include "platform/sdl_painter.h"

#include "display/stage.h"
#include "platform/app_loop.h"
#include "platform/kept_picture.h"
#include "platform/sdl_canvas.h"

namespace lumora {

SdlPainter::SdlPainter(AppLoop& loop, const Library& library, std::string fontDir)
    : canvas_(std::make_unique<SdlCanvas>(*loop.sdlRenderer(), library, std::move(fontDir))),
      kept_(std::make_unique<KeptPicture>(loop.screenKeepsPicture())) {}

// Defined here, where SdlCanvas and KeptPicture are complete types, as the unique_ptr members need
// to delete them.
SdlPainter::~SdlPainter() = default;

bool SdlPainter::paint(const Stage& stage, const Matrix& view, std::uint32_t background,
                       bool whole) {
  return kept_->paint(*canvas_, stage, view, background, whole);
}

void SdlPainter::preload() { canvas_->preload(); }

}  // namespace lumora
