// What the screen shows against what drawing the whole tree the plain way shows, for checking that
// a picture drawn in areas (KeptPicture), each drawing as the parts of it that show, is the
// picture drawn whole, each drawing as one quad.
#pragma once

#include <cstdint>
#include <limits>

#include "display/geometry.h"

namespace lumora {

class DisplayObject;
class SdlCanvas;

struct PictureDifference {
  double psnrDb = std::numeric_limits<double>::infinity();  // over the colour channels
  int mostChannel = 0;  // the largest difference of one channel of one pixel, 0 to 255
  long long pixelsDiffering = 0;
};

// The renderer's screen (its default target, as last drawn) against `root` drawn whole through
// `view` over `background` (0xRRGGBB) plainly (SdlCanvas::renderPlainly) onto it, which it then
// shows. Throws std::runtime_error when a picture cannot be read.
PictureDifference screenAgainstWhole(SdlCanvas& canvas, const DisplayObject& root,
                                     const Matrix& view, std::uint32_t background);

}  // namespace lumora
