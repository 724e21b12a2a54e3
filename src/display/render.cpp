/*
 * Walks the tree depth first, handing each leaf to the canvas with its matrix and alpha already
 * multiplied down from the root. drawObject handles visibility and filters, drawContent the kind
 * of object, and they call each other for a container's children in list order, so later children
 * land on top.
 */
#include "render.h"

#include "container.h"
#include "leaves.h"

namespace lumora {

namespace {

void drawContent(const DisplayObject& o, const Matrix& m, double alpha, Canvas& canvas);

void drawObject(const DisplayObject& o, const Matrix& m, double alpha, Canvas& canvas) {
  if (!o.visible() || alpha <= 0) return;
  if (o.filters().empty()) {
    drawContent(o, m, alpha, canvas);
    return;
  }
  canvas.beginFiltered(o.filters(), m.apply(o.contentBounds()));
  drawContent(o, m, alpha, canvas);
  canvas.endFiltered();
}

void drawContent(const DisplayObject& o, const Matrix& m, double alpha, Canvas& canvas) {
  if (const auto* d = dynamic_cast<const Drawing*>(&o)) {
    if (!d->def().hitArea) canvas.drawDrawing(d->def(), m, alpha);
  } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
    canvas.drawText(*t, m, alpha);
  } else if (const auto* b = dynamic_cast<const Bitmap*>(&o)) {
    if (b->data()) canvas.drawBitmap(*b->data(), m, alpha);
  } else if (const auto* c = dynamic_cast<const Container*>(&o)) {
    for (const auto& child : c->children()) {
      drawObject(*child, m * child->localMatrix(), alpha * child->alpha(), canvas);
    }
  }
}

}  // namespace

void renderTree(const DisplayObject& root, const Matrix& base, Canvas& canvas) {
  drawObject(root, base * root.localMatrix(), root.alpha(), canvas);
}

void renderContent(const DisplayObject& object, const Matrix& m, Canvas& canvas) {
  // Skipping drawObject draws even an invisible object; its children still obey their own
  // visibility, alpha and filters.
  drawContent(object, m, 1, canvas);
}

}  // namespace lumora
