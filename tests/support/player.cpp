#include "support/player.h"

#include <gtest/gtest.h>

#include "display/container.h"

namespace lumora::test {

namespace {

constexpr double kProbeStep = 2;

bool reaches(const DisplayObject* hit, const DisplayObject& target) {
  for (; hit != nullptr; hit = hit->parent()) {
    if (hit == &target) return true;
  }
  return false;
}

}  // namespace

void Player::act(Act act, const std::function<void()>& send) {
  if (around) {
    around(act, send);
  } else {
    send();
  }
}

void Player::beginAction() {
  if (!beforeAction || ready_) return;
  beforeAction();
  ready_ = true;
}

void Player::startAction() {
  beginAction();
  ready_ = false;
}

void Player::tick(int n) {
  for (int i = 0; i < n; ++i) act(Act::Tick, [this] { runtime_.stage().tick(); });
}

DisplayObject* Player::find(const std::string& name) const { return runtime_.stage().find(name); }

std::optional<Point> Player::reachablePoint(const DisplayObject& target, Rect* reachable) const {
  const Stage& stage = runtime_.stage();
  const Rect box = target.boundsIn(nullptr);
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9, sumX = 0, sumY = 0;
  int count = 0;
  const int rows = static_cast<int>(std::ceil(box.height / kProbeStep));
  const int cols = static_cast<int>(std::ceil(box.width / kProbeStep));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const double x = box.x + kProbeStep / 2 + c * kProbeStep;
      const double y = box.y + kProbeStep / 2 + r * kProbeStep;
      if (x >= box.x + box.width || y >= box.y + box.height) continue;
      if (!reaches(stage.hitTarget({x, y}), target)) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  if (reachable != nullptr)
    *reachable = {left, top, right - left + kProbeStep, bottom - top + kProbeStep};
  // The centroid when a press there reaches the target (a ring's centre may not).
  const Point centre{sumX / count, sumY / count};
  if (reaches(stage.hitTarget(centre), target)) return centre;
  double best = 1e18;
  Point nearest = centre;
  const int spanRows = static_cast<int>(std::lround((bottom - top) / kProbeStep));
  const int spanCols = static_cast<int>(std::lround((right - left) / kProbeStep));
  for (int r = 0; r <= spanRows; ++r) {
    for (int c = 0; c <= spanCols; ++c) {
      const double x = left + c * kProbeStep;
      const double y = top + r * kProbeStep;
      const double d = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
      if (d < best && reaches(stage.hitTarget({x, y}), target)) {
        best = d;
        nearest = {x, y};
      }
    }
  }
  return nearest;
}

void Player::tap(const std::string& name) {
  startAction();  // before the object is sought: what is shown may change meanwhile
  DisplayObject* target = find(name);
  ASSERT_NE(target, nullptr) << "nothing named " << name << " is shown";
  tapUnpaced(*target);
}

void Player::tap(const DisplayObject& target) {
  startAction();
  tapUnpaced(target);
}

void Player::tapUnpaced(const DisplayObject& target) {
  Rect area;
  const auto point = reachablePoint(target, &area);
  ASSERT_TRUE(point.has_value()) << target.name() << " is covered or takes no presses";
  EXPECT_GE(area.width, kFinger - kProbeStep) << target.name() << " is narrower than a finger";
  EXPECT_GE(area.height, kFinger - kProbeStep) << target.name() << " is lower than a finger";
  EXPECT_TRUE(kPlayArea.contains(*point)) << target.name() << " lies outside the play area";
  tapAtUnpaced(*point);
}

void Player::tapAt(Point p) {
  startAction();
  tapAtUnpaced(p);
}

void Player::tapAtUnpaced(Point p) {
  moveTo(p);
  pressUnpaced(p);
  release(p);
}

void Player::press(Point p) {
  startAction();
  pressUnpaced(p);
}
void Player::pressUnpaced(Point p) {
  if (beforePress) beforePress(p);
  act(Act::Pointer, [&] { runtime_.stage().pointerDown(p); });
}
void Player::release(Point p) {
  act(Act::Pointer, [&] { runtime_.stage().pointerUp(p); });
}
void Player::moveTo(Point p) {
  act(Act::Pointer, [&] { runtime_.stage().pointerMove(p); });
}
void Player::back() {
  act(Act::Key, [this] { runtime_.stage().keyDown(Key::Back); });
}

}  // namespace lumora::test
