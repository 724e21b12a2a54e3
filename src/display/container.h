// A display object that holds others, bottom first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display_object.h"

namespace lumora {

class Container : public DisplayObject {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  Container(Container&&) = delete;
  Container& operator=(Container&&) = delete;
  // Children that live on (held by a tween or a listener) no longer have this parent.
  ~Container() override;

  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] const std::vector<DisplayPtr>& children() const { return children_; }
  [[nodiscard]] DisplayObject* childAt(int index) const;
  // The direct child of that name (the topmost if several), or null.
  [[nodiscard]] DisplayObject* childByName(const std::string& name) const;
  // The nearest descendant of that name, breadth first, so that nesting inside a rig is invisible.
  [[nodiscard]] DisplayObject* find(const std::string& name) const;
  template <class T>
  [[nodiscard]] T* findAs(const std::string& name) const {
    return dynamic_cast<T*>(find(name));
  }
  [[nodiscard]] int childIndex(const DisplayObject* child) const;  // -1 when not a child
  [[nodiscard]] bool contains(const DisplayObject* o) const;       // itself or a descendant

  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, int index);
  // Removes the child if it is one; returns it (keeping it alive for the caller).
  DisplayPtr removeChild(DisplayObject* child);
  DisplayPtr removeChildAt(int index);
  void removeAllChildren();
  void setChildIndex(DisplayObject* child, int index);

  // Presses on the parts: when false, a press anywhere inside counts as a press on this object.
  [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  [[nodiscard]] Rect contentBounds() const override;
  [[nodiscard]] bool shapeContains(Point local) const override;

 protected:
  // Called after a child was attached or detached, for subclasses that keep handles.
  virtual void childRemoved(DisplayObject* /*child*/) {}

 private:
  std::vector<DisplayPtr> children_;
  bool mouseChildren_ = true;
};

}  // namespace lumora
