/*
 * Plays a stage as a person would, with ticks, presses and the back key, and fails the test when a
 * tap would not suit a finger. A tap first runs the beforeAction hook, then surveys the target on
 * a grid of probe points, checks size, place and share of the shape, and at last moves, presses
 * and releases at the chosen point. What is sent to the stage goes through act(), so the around
 * hook can wrap it.
 */
#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "display/container.h"

namespace lumora::test {

namespace {

constexpr double kProbeStep = 2;

// What only shows and never takes a press: the hint hands, the wish bubbles, the hand cursor and
// the studio's floating soap bubbles. A press on them goes to what lies below.
constexpr std::array<std::string_view, 9> kShowOnly{"hand1",    "hand2",      "tapHand1",
                                                    "tapHand2", "tapHand3",   "bubbleH",
                                                    "bubbleD",  "frogBubble", "bigHand"};

// A hit on a part counts for the object that holds it, so the parents are climbed from the hit; a
// null hit reaches nothing.
bool reaches(const DisplayObject* hit, const DisplayObject& target) {
  for (; hit != nullptr; hit = hit->parent()) {
    if (hit == &target) return true;
  }
  return false;
}

// An object by its name, or an unnamed one by the nearest named object that holds it.
std::string describe(const DisplayObject& o) {
  if (!o.name().empty()) return o.name();
  for (const DisplayObject* up = o.parent(); up != nullptr; up = up->parent()) {
    if (!up->name().empty()) return "an unnamed part of " + up->name();
  }
  return "an unnamed part";
}

// Calls `at` with the middle of every probe cell of `box`.
template <class At>
void probe(const Rect& box, At at) {
  const int rows = static_cast<int>(std::ceil(box.height / kProbeStep));
  const int cols = static_cast<int>(std::ceil(box.width / kProbeStep));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const Point p{box.x + kProbeStep / 2 + c * kProbeStep,
                    box.y + kProbeStep / 2 + r * kProbeStep};
      // Rounding up can put the last middle outside the box: a width of 5 gives 3 columns at 1, 3
      // and 5, and the one at 5 is dropped.
      if (p.x < box.x + box.width && p.y < box.y + box.height) at(p);
    }
  }
}

void collectShowOnly(const DisplayObject& o, std::vector<const DisplayObject*>& out) {
  if (!o.visible()) return;  // hidden, it and its parts take no presses
  if (std::find(kShowOnly.begin(), kShowOnly.end(), o.name()) != kShowOnly.end()) {
    out.push_back(&o);
  }
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    for (const auto& child : c->children()) collectShowOnly(*child, out);
  }
}

}  // namespace

std::string Player::Survey::takers() const {
  std::vector<std::pair<int, std::string>> byCount;
  byCount.reserve(takenBy.size());
  for (const auto& [name, n] : takenBy) byCount.emplace_back(n, name);
  // Sorted backwards, so the largest count comes first; the percentages below are cut to whole
  // numbers, 7 of 40 giving 17.
  std::sort(byCount.rbegin(), byCount.rend());
  std::string out = "the rest answers as";
  for (const auto& [n, name] : byCount) {
    out += " " + name + " (" + std::to_string(n * 100 / std::max(drawn, 1)) + "%)";
  }
  return out;
}

void Player::act(Act act, const std::function<void()>& send) {
  // With around set, the event reaches the stage only if that hook calls send.
  if (around) {
    around(act, send);
  } else {
    send();
  }
}

// Runs beforeAction at most once per action: ready_ remembers an early call, and startAction()
// clears it. It is set only after the hook returns, so the hook must not tap or press itself, or
// it would be called again without end.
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

Player::Survey Player::survey(const DisplayObject& target) const {
  const Stage& stage = runtime_.stage();
  Survey s;
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9, sumX = 0, sumY = 0;
  int count = 0;
  probe(target.boundsIn(nullptr), [&](Point p) {
    const DisplayObject* hit = stage.hitTarget(p);
    const bool reached = reaches(hit, target);
    // What is drawn off the screen is not seen, so nobody aims at it; what the target draws but
    // lets presses through (a glow, a pulsing ring) is no part of what it asks a finger for.
    if (stage.visibleRect().contains(p) && pressTargetWithin(target, p) != nullptr) {
      ++s.drawn;
      if (reached) {
        ++s.drawnReached;
      } else {
        ++s.takenBy[hit != nullptr ? describe(*hit) : "nothing"];
      }
    }
    if (!reached) return;
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
    sumX += p.x;
    sumY += p.y;
    ++count;
  });
  if (count == 0) return s;
  // The extremes are probe middles, so one step is added for the half cells at both ends: middles
  // from 101 to 149 make a width of 50. The corner stays a middle, which lets bestPoint() step
  // over the same grid.
  s.reachable = {left, top, right - left + kProbeStep, bottom - top + kProbeStep};
  s.point = bestPoint(target, s.reachable, {sumX / count, sumY / count});
  return s;
}

Point Player::bestPoint(const DisplayObject& target, const Rect& reachable, Point centre) const {
  const Stage& stage = runtime_.stage();
  // The centroid when a press there reaches the target (a ring's centre may not).
  if (reaches(stage.hitTarget(centre), target)) return centre;
  double best = 1e18;
  Point nearest = centre;
  // Taking one off undoes the step added in survey(): a width of 50 gives 24, so c runs from 0 to
  // 24 and ends on the last reached middle.
  const int spanRows = static_cast<int>(std::lround(reachable.height / kProbeStep)) - 1;
  const int spanCols = static_cast<int>(std::lround(reachable.width / kProbeStep)) - 1;
  for (int r = 0; r <= spanRows; ++r) {
    for (int c = 0; c <= spanCols; ++c) {
      const Point p{reachable.x + c * kProbeStep, reachable.y + r * kProbeStep};
      const double d = (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
      // Distance is compared first to spare hit tests; on a tie the point met first stays, the
      // upper one, then the left one.
      if (d < best && reaches(stage.hitTarget(p), target)) {
        best = d;
        nearest = p;
      }
    }
  }
  return nearest;
}

std::optional<Point> Player::reachablePoint(const DisplayObject& target, Rect* reachable) const {
  const Survey s = survey(target);
  // Without a point the caller's rectangle is left as it was.
  if (s.point && reachable != nullptr) *reachable = s.reachable;
  return s.point;
}

void Player::expectShowOnlyPassPresses() const {
  const Stage& stage = runtime_.stage();
  std::vector<const DisplayObject*> shown;
  collectShowOnly(stage, shown);
  for (const DisplayObject* o : shown) {
    int taken = 0;
    probe(o->boundsIn(nullptr), [&](Point p) {
      if (stage.visibleRect().contains(p) && o->hitTestPoint(p, true) &&
          reaches(stage.hitTarget(p), *o)) {
        ++taken;
      }
    });
    EXPECT_EQ(taken, 0) << o->name() << " takes presses over " << taken * kProbeStep * kProbeStep
                        << " square points of what it draws";
  }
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

// Callers run startAction() first. Only a target without a reachable point stops the tap; the
// other checks fail the test and still press.
void Player::tapUnpaced(const DisplayObject& target) {
  expectShowOnlyPassPresses();
  const Survey s = survey(target);
  ASSERT_TRUE(s.point.has_value()) << target.name() << " is covered or takes no presses";
  // One step of slack, because the grid can measure a reachable strip almost a step short, such as
  // 4 for a width of 5.
  EXPECT_GE(s.reachable.width, kFinger - kProbeStep)
      << target.name() << " is narrower than a finger";
  EXPECT_GE(s.reachable.height, kFinger - kProbeStep) << target.name() << " is lower than a finger";
  EXPECT_TRUE(kPlayArea.contains(*s.point)) << target.name() << " lies outside the play area";
  EXPECT_GE(s.share(), kShapeShare)
      << target.name() << " answers over only " << std::lround(s.share() * 100)
      << "% of its drawn shape; " << s.takers();
  tapAtUnpaced(*s.point);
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

// Starts the action but leaves the release to the caller; moveTo() and release() do not start one,
// so a drag runs beforeAction once.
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
// Does not go through startAction(), so beforeAction is not run for this key.
void Player::back() {
  act(Act::Key, [this] { runtime_.stage().keyDown(Key::Back); });
}

}  // namespace lumora::test
