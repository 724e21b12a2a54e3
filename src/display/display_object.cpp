/*
 * Holds what tree nodes share: a transform and alpha driven by code or by the holder's timeline,
 * mapping between coordinate spaces, and listeners. Setters for position, scale, rotation and
 * alpha flag that code has taken over, and applyTimeline leaves flagged values alone. Changes to
 * the picture climb the parent chain to mark the stage dirty.
 */
#include "display_object.h"

#include <algorithm>

#include "container.h"
#include "stage.h"

namespace lumora {

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  // The topmost object of a detached tree need not be a Stage; the result is then null, and
  // invalidate() does nothing.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

Container* DisplayObject::holder(int levels) const {
  const DisplayObject* o = this;
  for (int i = 0; i < levels && o != nullptr; ++i) o = o->parent_;
  // With levels 0 the walk would end at this object, which need not be a container, so the cast is
  // made only after at least one step up.
  return levels > 0 ? const_cast<Container*>(static_cast<const Container*>(o)) : nullptr;
}

void DisplayObject::invalidate() const {
  if (Stage* s = stage()) s->markDirty();
}

void DisplayObject::setX(double v) {
  // The flag is set before the comparison, so setting the present value still takes the transform
  // from the timeline.
  transformByCode_ = true;
  if (transform_.x == v) return;
  transform_.x = v;
  invalidate();
}

void DisplayObject::setY(double v) {
  transformByCode_ = true;
  if (transform_.y == v) return;
  transform_.y = v;
  invalidate();
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setScaleX(double v) {
  transformByCode_ = true;
  transform_.scaleX = v;
  invalidate();
}

void DisplayObject::setScaleY(double v) {
  transformByCode_ = true;
  transform_.scaleY = v;
  invalidate();
}

void DisplayObject::setRotation(double v) {
  transformByCode_ = true;
  transform_.rotation = v;
  invalidate();
}

void DisplayObject::setAlpha(double v) {
  alphaByCode_ = true;
  if (alpha_ == v) return;
  alpha_ = v;
  invalidate();
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  invalidate();
}

void DisplayObject::applyTimeline(const Transform& t, double alpha) {
  bool changed = false;
  // The transform is taken as a whole: after setX alone, the timeline no longer drives rotation or
  // scale either. Alpha has its own flag and goes on.
  if (!transformByCode_) {
    changed = t.x != transform_.x || t.y != transform_.y || t.scaleX != transform_.scaleX ||
              t.scaleY != transform_.scaleY || t.rotation != transform_.rotation ||
              t.skewX != transform_.skewX;
    transform_ = t;
  }
  if (!alphaByCode_ && alpha != alpha_) {
    alpha_ = alpha;
    changed = true;
  }
  if (changed) invalidate();
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  // Each parent's matrix goes on the left, so a point passes through the object's own matrix first
  // and the topmost holder's last.
  for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  // Goes up to the top and back down into the other space, so both objects need the same topmost
  // holder.
  const Matrix toSpace =
      space == nullptr ? globalMatrix() : space->globalMatrix().inverted() * globalMatrix();
  return toSpace.apply(contentBounds());
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool shape) const {
  if (!shape) return boundsIn(nullptr).contains(stagePoint);
  return shapeContains(globalToLocal(stagePoint));
}

void DisplayObject::setFilters(std::vector<GlowFilter> f) {
  filters_ = std::move(f);
  invalidate();
}

ListenerId DisplayObject::addEventListener(EventType type, Listener fn) {
  // Ids start at 1 and count per object, so an id is meaningful only to the object that gave it
  // out.
  const ListenerId id = nextListener_++;
  listeners_.push_back({id, type, std::move(fn)});
  return id;
}

void DisplayObject::removeEventListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool DisplayObject::hasListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [type](const Entry& e) { return e.type == type; });
}

void DisplayObject::notify(const Event& e) {
  // A listener may remove this object or its own listeners: keep both alive for the call.
  const auto keep = weak_from_this().lock();
  // Calls run over a copy, since a listener may change the list. One added during the call waits
  // for the next event.
  std::vector<Entry> current;
  for (const auto& l : listeners_) {
    if (l.type == e.type) current.push_back(l);
  }
  for (const auto& l : current) {
    // A listener removed by an earlier one in this same round is skipped, though the copy still
    // has it.
    const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                        [&l](const Entry& x) { return x.id == l.id; });
    if (stillThere) l.fn(e);
  }
}

}  // namespace lumora
