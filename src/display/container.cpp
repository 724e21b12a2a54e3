/*
 * Keeps an ordered list of shared children in step with the raw parent pointer in each child.
 * Adding ends in addChildAt, which takes the child from a former holder first; removal ends in
 * removeChildAt, which tells subclasses through childRemoved. Bounds and shape tests recurse
 * through the children, converting with each child's local matrix.
 */
#include "container.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace lumora {

DisplayObject* Container::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

Container::~Container() {
  // The parent pointer is raw and would dangle in a child that is still held elsewhere.
  for (const auto& child : children_) child->parent_ = nullptr;
}

DisplayObject* Container::childByName(const std::string& n) const {
  for (auto i = children_.size(); i-- > 0;) {  // topmost first
    if (children_[i]->name() == n) return children_[i].get();
  }
  return nullptr;
}

DisplayObject* Container::find(const std::string& n) const {
  // A container's direct children are tested before deeper ones, so the shallowest match wins.
  // This container's own name is not tested.
  std::deque<const Container*> queue{this};
  while (!queue.empty()) {
    const Container* c = queue.front();
    queue.pop_front();
    if (DisplayObject* hit = c->childByName(n)) return hit;
    for (const auto& child : c->children_) {
      if (const auto* sub = dynamic_cast<const Container*>(child.get())) queue.push_back(sub);
    }
  }
  return nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

bool Container::contains(const DisplayObject* o) const {
  for (; o != nullptr; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

DisplayObject* Container::addChild(DisplayPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(DisplayPtr child, int index) {
  if (!child) throw std::logic_error("addChild: no child");
  // Also catches adding a container to itself. A cycle of parents would keep walks such as stage()
  // from ending.
  if (const auto* c = dynamic_cast<const Container*>(child.get());
      c != nullptr && c->contains(this)) {
    throw std::logic_error("addChild: an object cannot hold its own holder");
  }
  // A present child only changes places: childRemoved is not called, and the last valid index is
  // one less than the count.
  if (child->parent_ == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child.get();
  }
  if (child->parent_ != nullptr) child->parent_->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  child->parent_ = this;
  DisplayObject* raw = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  invalidate();
  return raw;
}

DisplayPtr Container::removeChild(DisplayObject* child) {
  const int i = childIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  invalidate();
  DisplayPtr child = std::move(children_[static_cast<std::size_t>(index)]);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  // The hook sees the child already out of the list and without a parent; the local pointer keeps
  // it alive.
  childRemoved(child.get());
  return child;
}

void Container::removeAllChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Container::setChildIndex(DisplayObject* child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  DisplayPtr keep = std::move(children_[static_cast<std::size_t>(from)]);
  children_.erase(children_.begin() + from);
  // The index is the final position, counted after the erase: moving A to 2 in A, B, C leaves B,
  // C, then gives B, C, A.
  children_.insert(children_.begin() + index, std::move(keep));
  invalidate();
}

Rect Container::contentBounds() const {
  Rect r;
  for (const auto& c : children_) r = r.united(c->localMatrix().apply(c->contentBounds()));
  return r;
}

bool Container::shapeContains(Point local) const {
  return std::any_of(children_.begin(), children_.end(), [local](const DisplayPtr& c) {
    // The point is in this container's coordinates, so the inverse takes it into the child's.
    return c->shapeContains(c->localMatrix().inverted().apply(local));
  });
}

}  // namespace lumora
