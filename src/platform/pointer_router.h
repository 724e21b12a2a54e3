// One pointer for the stage, from a mouse and from fingers, in canvas points.
//
// Guarantees:
// - A finger's press is preceded by a move to its point, and its lift is followed by a leave (a
//   finger that has gone is over nothing).
// - Only the first finger down counts; others are ignored until it lifts. While a finger is down
//   the mouse is ignored, and while the mouse button is held fingers are.
// - forgetPress() drops a press still held (a finger that the system will never report lifted,
//   as at a deactivation) with a leave rather than a release, so that no click is made that the
//   player never finished; the next finger is then taken as the first.
#pragma once

#include <cstdint>

#include "display/geometry.h"

namespace lumora {

class PointerCursor;
class Stage;

class PointerRouter {
 public:
  explicit PointerRouter(PointerCursor& cursor) : cursor_(cursor) {}

  void attach(Stage* stage);

  void mouseMove(Point p);
  void mouseDown(Point p);
  void mouseUp(Point p);
  void mouseLeft();

  void fingerDown(std::int64_t finger, Point p);
  void fingerMove(std::int64_t finger, Point p);
  void fingerUp(std::int64_t finger, Point p);

  void forgetPress();
  [[nodiscard]] bool fingerHeld() const { return holder_ == Holder::Finger; }
  [[nodiscard]] bool mouseHeld() const { return holder_ == Holder::Mouse; }

 private:
  enum class Holder : std::uint8_t { None, Mouse, Finger };
  [[nodiscard]] bool owns(std::int64_t finger) const;
  void moveIfElsewhere(Point p);

  PointerCursor& cursor_;
  Stage* stage_ = nullptr;
  Holder holder_ = Holder::None;
  std::int64_t finger_ = 0;
};

}  // namespace lumora
