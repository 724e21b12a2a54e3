/*
 * Turns pointer, key and clock input into events on the display tree. Pointer presses, moves and
 * releases store the point, move a dragged object, then search the tree topmost first and dispatch
 * from the target up through its parents. A tick raises the counter, notifies the frame listeners,
 * steps the tweens and then advances the clips. Handlers may change the tree on the way, so the
 * lists walked hold shared pointers, while hover, press and drag are remembered weakly.
 */
#include "stage.h"

#include "clip.h"
#include "device.h"
#include "runtime.h"

namespace lumora {

namespace {

// The drawn shape under a point, visible parts only; `toLocal` maps stage points into `o`.
bool visibleShapeHit(const DisplayObject& o, const Matrix& global, Point p) {
  // `global` takes `o`'s own points to the stage, so the leaf test at the end inverts it to bring
  // `p` into `o`.
  if (!o.visible()) return false;
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    for (const auto& child : c->children()) {
      if (visibleShapeHit(*child, global * child->localMatrix(), p)) return true;
    }
    return false;
  }
  return o.shapeContains(global.inverted().apply(p));
}

// The topmost object inside `c` that takes a press at `p`; null when none does.
DisplayObject* findTarget(const Container& c, const Matrix& global, Point p) {
  const auto& kids = c.children();
  for (auto i = kids.size(); i-- > 0;) {  // topmost first
    DisplayObject& child = *kids[i];
    if (!child.visible()) continue;
    const Matrix m = global * child.localMatrix();
    if (auto* sub = dynamic_cast<Container*>(&child)) {
      if (!sub->mouseChildren()) {
        // The whole subtree answers as one object.
        if (sub->mouseEnabled() && visibleShapeHit(*sub, m, p)) return sub;
        continue;
      }
      if (DisplayObject* t = findTarget(*sub, m, p)) return t;
      continue;
    }
    // A bare drawing, text or bitmap counts as its holder, unless it is switched off itself: then
    // a press goes through it to what lies below (a caption over a button, say).
    if (c.mouseEnabled() && child.mouseEnabled() && child.shapeContains(m.inverted().apply(p))) {
      return const_cast<Container*>(&c);
    }
  }
  return nullptr;
}

}  // namespace

// Unlike findTarget, this returns a bare leaf itself, not its holder, though a holder with its
// mouse switched off still blocks it. Visibility is checked from `o` downwards, not in its
// parents.
DisplayObject* pressTargetWithin(const DisplayObject& o, Point p) {
  if (!o.visible()) return nullptr;
  const Matrix m = o.globalMatrix();
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    if (!c->mouseChildren()) {
      return c->mouseEnabled() && visibleShapeHit(*c, m, p) ? const_cast<Container*>(c) : nullptr;
    }
    return findTarget(*c, m, p);
  }
  const Container* holder = o.parent();
  const bool holderTakes = holder == nullptr || holder->mouseEnabled();
  return holderTakes && o.mouseEnabled() && o.shapeContains(m.inverted().apply(p))
             ? const_cast<DisplayObject*>(&o)
             : nullptr;
}

namespace {

// Lists a parent before its children. With `clipsOnly` every clip goes in, otherwise just the
// objects listening for EnterFrame; the shared pointers keep them alive while handlers empty
// rooms.
void collect(DisplayObject& o, std::vector<DisplayPtr>& out, bool clipsOnly) {
  if (!clipsOnly || dynamic_cast<Clip*>(&o) != nullptr) {
    if (clipsOnly || o.hasListener(EventType::EnterFrame)) out.push_back(o.shared_from_this());
  }
  if (auto* c = dynamic_cast<Container*>(&o)) {
    for (const auto& child : c->children()) collect(*child, out, clipsOnly);
  }
}

}  // namespace

Stage::Stage(Runtime& runtime) : runtime_(runtime) {}

void Stage::setVisibleRect(const Rect& r) {
  visible_ = r;
  markDirty();
}

DisplayObject* Stage::hitTarget(Point p) const { return findTarget(*this, localMatrix(), p); }

void Stage::tick() {
  runtime_.beginTick();
  dispatchEnterFrame();
  runtime_.tweens().step(Runtime::kTickSeconds);
  advanceTimelines();
}

void Stage::dispatchEnterFrame() {
  std::vector<DisplayPtr> listeners;
  collect(*this, listeners, false);
  Event e;
  e.type = EventType::EnterFrame;
  for (const auto& o : listeners) {
    if (o.get() != this && o->stage() != this) continue;  // removed by an earlier listener
    e.target = e.currentTarget = o.get();
    o->notify(e);
  }
}

void Stage::advanceTimelines() {
  std::vector<DisplayPtr> clips;
  collect(*this, clips, true);
  const std::uint64_t now = runtime_.tick();
  for (const auto& o : clips) {
    auto* clip = static_cast<Clip*>(o.get());
    // At tick 7, a clip whose lastGotoTick is 7 is not advanced, so it is not pushed on from where
    // its jump put it.
    if (clip->stage() != this || clip->lastGotoTick() == now) continue;
    clip->advance();
  }
}

void Stage::dispatch(EventType type, DisplayObject* target, Point p) {
  if (target == nullptr) target = this;
  std::vector<DisplayPtr> chain;
  // The route is fixed before the first handler runs, so removing or moving an object midway
  // changes neither who is on it nor the order.
  for (DisplayObject* o = target; o != nullptr; o = o->parent())
    chain.push_back(o->shared_from_this());
  Event e;
  e.type = type;
  e.target = target;
  e.stagePoint = p;
  e.buttonDown = held_;
  for (const auto& o : chain) {
    e.currentTarget = o.get();
    o->notify(e);
    if (e.propagationStopped) break;
  }
}

void Stage::setTarget(DisplayObject* t, Point p) {
  DisplayPtr old = over_.lock();
  if (old.get() == t) return;
  // Stored before the events go out, so a handler that leads back here compares against the new
  // target.
  over_ = t != nullptr ? t->weak_from_this() : std::weak_ptr<DisplayObject>{};
  bool hand = false;
  for (const DisplayObject* o = t; o != nullptr && !hand; o = o->parent()) hand = o->buttonMode();
  runtime_.device().setHandPointer(hand);
  if (old && old->stage() == this) dispatch(EventType::PointerOut, old.get(), p);
  if (t != nullptr) dispatch(EventType::PointerOver, t, p);
}

void Stage::pointerDown(Point p) {
  pointer_ = p;
  followDrag();
  DisplayObject* t = hitTarget(p);
  setTarget(t, p);
  // Set after the hover events, which therefore still carry the earlier button state; PointerDown
  // carries true.
  held_ = true;
  t = hitTarget(p);  // the leave and over handlers may have changed the tree
  pressed_ = t != nullptr ? t->weak_from_this() : std::weak_ptr<DisplayObject>{};
  dispatch(EventType::PointerDown, t, p);
}

void Stage::pointerMove(Point p) {
  pointer_ = p;
  followDrag();
  DisplayObject* t = hitTarget(p);
  setTarget(t, p);
  dispatch(EventType::PointerMove, hitTarget(p), p);
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  followDrag();
  setTarget(hitTarget(p), p);
  held_ = false;
  DisplayObject* t = hitTarget(p);
  // Locking keeps the pressed object alive through the PointerUp handlers, so when it equals `t`
  // its stage can still be asked for. A click needs the same target at press and release, still on
  // this stage.
  const DisplayPtr pressed = pressed_.lock();
  pressed_.reset();
  dispatch(EventType::PointerUp, t, p);
  if (t != nullptr && pressed.get() == t && t->stage() == this) dispatch(EventType::Click, t, p);
}

// No PointerUp or Click follows; a hovered object still on the stage gets PointerOut at the last
// known point.
void Stage::pointerLeft() {
  held_ = false;
  pressed_.reset();
  setTarget(nullptr, pointer_);
}

void Stage::startDrag(DisplayObject& o, bool lockCenter) {
  drag_ = o.weak_from_this();
  dragCentred_ = lockCenter;
  dragOffset_ = {};
  if (!lockCenter) {
    const Point local = o.parent() != nullptr ? o.parent()->globalToLocal(pointer_) : pointer_;
    // The grab offset in the parent's points: with the object at x 80 and the pointer at 100 it is
    // -20, so moving the pointer to 130 puts the object at 110. A centred drag keeps zero, which
    // puts the object's origin under the pointer.
    dragOffset_ = {o.x() - local.x, o.y() - local.y};
  }
  followDrag();
}

void Stage::stopDrag() { drag_.reset(); }

void Stage::followDrag() {
  DisplayPtr d = drag_.lock();
  if (!d) return;
  if (d->stage() != this) {  // dropped with its room
    drag_.reset();
    return;
  }
  const Point local = d->parent()->globalToLocal(pointer_);
  d->setPosition(local.x + dragOffset_.x, local.y + dragOffset_.y);
}

bool Stage::keyDown(Key k) {
  Event e;
  e.type = EventType::KeyDown;
  e.key = k;
  e.target = e.currentTarget = this;
  notify(e);
  return e.defaultPrevented;
}

void Stage::activate() {
  Event e;
  e.type = EventType::Activate;
  e.target = e.currentTarget = this;
  notify(e);
}

void Stage::deactivate() {
  Event e;
  e.type = EventType::Deactivate;
  e.target = e.currentTarget = this;
  notify(e);
}

bool Stage::orientationChanging(Orientation before, Orientation after) {
  Event e;
  e.type = EventType::OrientationChanging;
  e.orientationBefore = static_cast<int>(before);
  e.orientationAfter = static_cast<int>(after);
  e.target = e.currentTarget = this;
  notify(e);
  // Listeners run while the old orientation is still stored, and one that prevents the default
  // keeps it.
  if (!e.defaultPrevented) orientation_ = after;
  return !e.defaultPrevented;
}

}  // namespace lumora
