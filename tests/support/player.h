// The scripted player: acts on the real game only by pointer, key and tick, the way a child does.
//
// tap("name") looks for a point where a press really reaches that object (it or one of its parts
// is the press target there) and fails the test if there is none, if the area that reaches it is
// smaller than a finger (56 × 56 points) or if it lies outside the play area (800 × 480).
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "display/geometry.h"
#include "display/runtime.h"

namespace lumora::test {

class Player {
 public:
  static constexpr double kFinger = 56;
  static constexpr Rect kPlayArea{0, 0, 800, 480};

  explicit Player(Runtime& runtime) : runtime_(runtime) {}

  void tick(int n = 1);
  void seconds(double s) { tick(static_cast<int>(std::lround(s * Runtime::kTicksPerSecond))); }

  // A press and a release at the best point of the named object (nearest descendant of the stage).
  void tap(const std::string& name);
  void tap(const DisplayObject& target);
  void tapAt(Point p);
  void press(Point p);
  void release(Point p);
  void moveTo(Point p);
  void back();

  // Where a press reaches `target`, the middle of the reachable area; null when nowhere.
  [[nodiscard]] std::optional<Point> reachablePoint(const DisplayObject& target,
                                                    Rect* reachable = nullptr) const;
  [[nodiscard]] DisplayObject* find(const std::string& name) const;

 private:
  Runtime& runtime_;
};

}  // namespace lumora::test
