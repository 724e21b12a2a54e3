// Drawing the tree: the walk is the runtime's; the pixels are a Canvas's.
#pragma once

#include <vector>

#include "bitmap_data.h"
#include "display_object.h"
#include "geometry.h"
#include "symbol_def.h"

namespace lumora {

class TextField;

// Receives what to draw, back to front. Alpha is the product down the tree.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void drawDrawing(const DrawingDef& d, const Matrix& m, double alpha) = 0;
  virtual void drawText(const TextField& t, const Matrix& m, double alpha) = 0;
  virtual void drawBitmap(const BitmapData& b, const Matrix& m, double alpha) = 0;
  // Everything drawn between these goes through the filters as one picture.
  virtual void beginFiltered(const std::vector<GlowFilter>& filters, const Rect& stageBounds) = 0;
  virtual void endFiltered() = 0;
};

// Walks `root` (visible objects only; hit areas are not drawn) into the canvas, `root` through
// its own transform and alpha after `base`.
void renderTree(const DisplayObject& root, const Matrix& base, Canvas& canvas);
// The same, ignoring the object's own transform, alpha and filters (what drawing an object into
// a bitmap shows).
void renderContent(const DisplayObject& object, const Matrix& m, Canvas& canvas);

// Draws display objects into pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void drawToBitmap(const DisplayObject& object, const Matrix& m, BitmapData& target) = 0;
};

}  // namespace lumora
