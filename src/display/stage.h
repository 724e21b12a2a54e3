// The top of the display tree and the one door for all input.
//
// Guarantees: in a tick the enter-frame listeners run first (in tree order), then the tweens, then
// the timelines advance; a clip removed meanwhile gets no more ticks. The press target is the
// topmost visible object under the pointer that takes presses; events bubble from it to the stage,
// and the dispatcher keeps every receiver alive while it runs. Every change of target sends a
// leave.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "container.h"

namespace lumora {

class Runtime;

enum class Orientation : std::uint8_t { Default, UpsideDown, RotatedLeft, RotatedRight, Unknown };

// The object inside `o` (itself or one of its parts) that a press at stage point `p` would reach
// if nothing else lay over `o`, by the same rules as the stage's own hit test; null when none.
// What a control draws but lets presses through (a glow, a pulsing ring) is not part of it.
[[nodiscard]] DisplayObject* pressTargetWithin(const DisplayObject& o, Point p);

class Stage final : public Container {
 public:
  explicit Stage(Runtime& runtime);

  [[nodiscard]] Runtime& runtime() const { return runtime_; }

  // The part of the canvas that the screen shows, stretched to fill it in both directions.
  [[nodiscard]] const Rect& visibleRect() const { return visible_; }
  void setVisibleRect(const Rect& r);
  void setExactFit() { exactFit_ = true; }
  [[nodiscard]] bool exactFit() const { return exactFit_; }
  [[nodiscard]] Orientation orientation() const { return orientation_; }
  void setOrientation(Orientation o) { orientation_ = o; }

  void setFocus(DisplayObject* o) {
    focus_ = o ? o->weak_from_this() : std::weak_ptr<DisplayObject>{};
  }
  [[nodiscard]] DisplayObject* focus() const { return focus_.lock().get(); }

  // One tick of the game clock.
  void tick();

  // Pointer input in canvas points.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  void pointerLeft();  // the pointer left the screen
  [[nodiscard]] Point pointer() const { return pointer_; }
  [[nodiscard]] bool pointerHeld() const { return held_; }
  // The object that a press at `p` would reach, or null.
  [[nodiscard]] DisplayObject* hitTarget(Point p) const;

  // The object follows the pointer: its registration point on it when `lockCenter`, else with
  // the offset it had. It follows from every pointer move until stopDrag or its removal.
  void startDrag(DisplayObject& o, bool lockCenter);
  void stopDrag();
  [[nodiscard]] DisplayObject* dragged() const { return drag_.lock().get(); }

  // App events, sent to the stage's own listeners. keyDown returns true when the default action
  // (leaving the app) was prevented; orientationChanging returns false when a listener refused.
  bool keyDown(Key k);
  void activate();
  void deactivate();
  bool orientationChanging(Orientation before, Orientation after);

  // Something drawn changed since the last picture.
  [[nodiscard]] bool dirty() const { return dirty_; }
  void markDirty() { dirty_ = true; }
  void clearDirty() { dirty_ = false; }

  [[nodiscard]] Rect contentBounds() const override { return visible_; }

 private:
  void dispatch(EventType type, DisplayObject* target, Point p);
  void setTarget(DisplayObject* t, Point p);
  void followDrag();
  void advanceTimelines();
  void dispatchEnterFrame();

  Runtime& runtime_;
  Rect visible_{0, 0, 800, 480};
  bool exactFit_ = false;
  Orientation orientation_ = Orientation::RotatedRight;
  std::weak_ptr<DisplayObject> focus_;
  Point pointer_;
  bool held_ = false;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<DisplayObject> drag_;
  bool dragCentred_ = true;
  Point dragOffset_;
  bool dirty_ = true;
};

}  // namespace lumora
