// A sheet read for baking: its drawings (the elements with an id directly inside the root's
// <defs>, of a drawable type), in document order, and a copy of its text that also places each
// drawing once at the root, where librsvg can measure and render it in the drawing's own
// coordinates (its element API measures an element moved to its ink corner, losing the origin).
//
// Guarantees: ids are unique in the sheet; a sheet that does not parse, or whose root cannot be
// found, is a BakeError naming the file.
#pragma once

#include <string>
#include <vector>

namespace lumora::bake {

struct SheetDrawing {
  std::string id;
  std::string useId;  // the id of its placement in `renderText`, as "#..."
  bool hitArea = false;
};

struct Sheet {
  std::string file;
  std::vector<SheetDrawing> drawings;
  std::string renderText;  // the sheet with one <use> per drawing at the end of its root
};

[[nodiscard]] Sheet readSheet(const std::string& file);

}  // namespace lumora::bake
