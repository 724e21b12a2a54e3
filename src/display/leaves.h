// The display objects that draw: a baked drawing, a text field and a bitmap.
#pragma once

#include <memory>
#include <string>

#include "bitmap_data.h"
#include "display_object.h"
#include "symbol_def.h"

namespace lumora {

// A bare drawing: it never takes a press itself; a hit on it counts for its holder.
class Drawing final : public DisplayObject {
 public:
  explicit Drawing(std::shared_ptr<const DrawingDef> def) : def_(std::move(def)) {}
  [[nodiscard]] const DrawingDef& def() const { return *def_; }
  [[nodiscard]] Rect contentBounds() const override { return def_->bounds; }
  [[nodiscard]] bool shapeContains(Point local) const override {
    return def_->shapeContains(local);
  }

 private:
  std::shared_ptr<const DrawingDef> def_;
};

// A text field: a box from its origin holding one text; a hit on it counts for its holder.
class TextField final : public DisplayObject {
 public:
  explicit TextField(TextStyle style) : style_(std::move(style)) {}
  [[nodiscard]] const std::string& text() const { return style_.text; }
  void setText(std::string t);
  [[nodiscard]] const TextStyle& style() const { return style_; }
  [[nodiscard]] Rect contentBounds() const override { return {0, 0, style_.width, style_.height}; }
  [[nodiscard]] bool shapeContains(Point local) const override {
    return contentBounds().contains(local);
  }

 private:
  TextStyle style_;
};

// Shows a bitmap at one point per pixel; a hit on it counts for its holder.
class Bitmap final : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data) : data_(std::move(data)) {}
  [[nodiscard]] const std::shared_ptr<BitmapData>& data() const { return data_; }
  [[nodiscard]] Rect contentBounds() const override;
  [[nodiscard]] bool shapeContains(Point local) const override {
    return contentBounds().contains(local);
  }

 private:
  std::shared_ptr<BitmapData> data_;
};

}  // namespace lumora
