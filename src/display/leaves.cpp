/*
 * Setting a field's current text again invalidates nothing, and a bitmap without data has empty
 * bounds.
 */
#include "leaves.h"

namespace lumora {

void TextField::setText(std::string t) {
  if (style_.text == t) return;
  style_.text = std::move(t);
  invalidate();
}

Rect Bitmap::contentBounds() const {
  if (!data_) return {};
  return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace lumora
