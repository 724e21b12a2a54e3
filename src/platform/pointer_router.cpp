#include "platform/pointer_router.h"

#include "display/stage.h"
#include "platform/pointer_cursor.h"

namespace lumora {

void PointerRouter::attach(Stage* stage) {
  stage_ = stage;
  holder_ = Holder::None;
}

bool PointerRouter::owns(std::int64_t finger) const {
  return holder_ == Holder::Finger && finger_ == finger;
}

void PointerRouter::moveIfElsewhere(Point p) {
  const Point at = stage_->pointer();
  if (at.x != p.x || at.y != p.y) stage_->pointerMove(p);
}

void PointerRouter::mouseMove(Point p) {
  if (stage_ == nullptr || holder_ == Holder::Finger) return;
  cursor_.mouseUsed();
  stage_->pointerMove(p);
}

void PointerRouter::mouseDown(Point p) {
  if (stage_ == nullptr || holder_ != Holder::None) return;
  cursor_.mouseUsed();
  holder_ = Holder::Mouse;
  moveIfElsewhere(p);
  stage_->pointerDown(p);
}

void PointerRouter::mouseUp(Point p) {
  // A release whose press was dropped (or never seen) belongs to no press of ours.
  if (stage_ == nullptr || holder_ != Holder::Mouse) return;
  holder_ = Holder::None;
  moveIfElsewhere(p);
  stage_->pointerUp(p);
}

void PointerRouter::mouseLeft() {
  if (stage_ == nullptr || holder_ == Holder::Finger) return;
  holder_ = Holder::None;
  stage_->pointerLeft();
}

void PointerRouter::fingerDown(std::int64_t finger, Point p) {
  if (stage_ == nullptr || holder_ != Holder::None) return;
  cursor_.touchUsed();
  holder_ = Holder::Finger;
  finger_ = finger;
  // A finger has no hover: without this move the press would land on whatever the last finger
  // left the stage over.
  stage_->pointerMove(p);
  stage_->pointerDown(p);
}

void PointerRouter::fingerMove(std::int64_t finger, Point p) {
  if (stage_ == nullptr || !owns(finger)) return;
  stage_->pointerMove(p);
}

void PointerRouter::fingerUp(std::int64_t finger, Point p) {
  if (stage_ == nullptr || !owns(finger)) return;
  holder_ = Holder::None;
  moveIfElsewhere(p);
  stage_->pointerUp(p);
  stage_->pointerLeft();
}

void PointerRouter::forgetPress() {
  if (stage_ == nullptr || holder_ == Holder::None) return;
  holder_ = Holder::None;
  stage_->pointerLeft();
}

}  // namespace lumora
