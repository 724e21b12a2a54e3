// What the preview draws: a symbol at one frame, or a contact sheet of its frames, as a display
// tree and the area of it to put into the picture.
#pragma once

#include <memory>

#include "display/container.h"
#include "display/runtime.h"
#include "preview_options.h"

namespace lumora::preview {

struct Scene {
  std::shared_ptr<Container> root;
  Rect area;  // in the root's points
  int frames = 1;
};

// Throws std::runtime_error (or the library's std::logic_error) naming what is wrong: an unknown
// symbol, label or frame, or a frame that draws nothing with no --area to say what to show.
Scene makeScene(Runtime& runtime, const Options& options);

}  // namespace lumora::preview
