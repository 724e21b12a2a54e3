/*
 * Plays a game fixture through its stage with seeded random input and stops at the first
 * contradiction it finds. enter() starts the room's level, mash() then sends arbitrary events,
 * startAiming() tidies up after them, and aim() sends events directed at parts of the scene. An
 * event becomes pointer moves, presses and releases on the stage, followed by a run of ticks, with
 * check() called after the event and after each tick. The first fault stays in fault_ and makes
 * later checks fail at once, while log_ keeps the latest events for a report.
 */
#include "story/masher.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "display/leaves.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"
#include "shell/end_screens.h"
#include "shell/exit_screen.h"
#include "shell/level_host.h"
#include "shell/menu_screens.h"
#include "shell/pause_screen.h"

namespace lumora::test {

namespace {

constexpr double kTickMs = 1000.0 / Runtime::kTicksPerSecond;
// Once the log holds this many lines, the oldest is dropped for each new one.
constexpr std::size_t kLogLines = 40;
constexpr Rect kPlayArea = Player::kPlayArea;
constexpr Rect kTallCanvas{0, 0, 800, 600};
constexpr double kStray = 20;  // how far beyond the canvas a random press may land

// The clock held for the aimed masher: topped up well before it could run out.
constexpr int kClockLow = 60;
constexpr int kClockTopUp = 300;

// Ways to the menu, to a replay or to the pause screen: the aimed masher never presses them.
constexpr std::array<const char*, 4> kNoWayOut{"btnPause", "btnHome", "btnReplay", "BtnHome"};

constexpr int kRandomProbes = 10;
constexpr double kMinGridStep = 8;
constexpr double kMaxGridProbes = 400;

// Climbs from the hit object to its ancestors, so a press on a part nested inside the target
// counts as reaching it. A null hit reaches nothing.
bool reaches(const DisplayObject* hit, const DisplayObject& target) {
  for (; hit != nullptr; hit = hit->parent()) {
    if (hit == &target) return true;
  }
  return false;
}

// Looks at direct children only: true when at least one of them is not itself a Container.
bool hasLeaf(const Container& c) {
  return std::any_of(c.children().begin(), c.children().end(), [](const DisplayPtr& child) {
    return dynamic_cast<const Container*>(child.get()) == nullptr;
  });
}

// The visible objects that a press can have as its target.
void collectTargets(const Container& c, std::vector<const DisplayObject*>& out) {
  for (const DisplayPtr& child : c.children()) {
    if (!child->visible()) continue;
    const auto* sub = dynamic_cast<const Container*>(child.get());
    if (sub == nullptr) continue;
    // With mouseChildren off the subtree is taken as one target, so the walk doesn't descend. If
    // mouseEnabled is off as well, neither the object nor its parts are collected.
    if (!sub->mouseChildren()) {
      if (sub->mouseEnabled()) out.push_back(sub);
      continue;
    }
    // A container that holds nothing but other containers is not listed itself, but the recursion
    // below still visits them.
    if (sub->mouseEnabled() && hasLeaf(*sub)) out.push_back(sub);
    collectTargets(*sub, out);
  }
}

// Boxes that don't overlap give a zero size instead of a negative one. For x ranges 0 to 10 and 20
// to 30, left is 20 and right is 10, so the width becomes 0. Callers test for that before they use
// the box.
Rect intersect(const Rect& a, const Rect& b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.width, b.x + b.width);
  const double bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// The visible named objects that show within the play area: waypoints of drags and rubs.
void collectNamed(const Container& c, std::vector<const DisplayObject*>& out) {
  for (const DisplayPtr& child : c.children()) {
    if (!child->visible()) continue;
    const auto* sub = dynamic_cast<const Container*>(child.get());
    if (sub == nullptr) continue;
    if (!sub->name().empty()) {
      const Rect box = intersect(sub->boundsIn(nullptr), kPlayArea);
      if (box.width > 0 && box.height > 0) out.push_back(sub);
    }
    // The walk goes on below unnamed objects and those outside the play area, since their children
    // are judged separately.
    collectNamed(*sub, out);
  }
}

Point middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

std::string describe(Point p) {
  std::ostringstream s;
  s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
  return s.str();
}

std::string nameOf(const DisplayObject* o) {
  if (o == nullptr) return "nothing";
  return o->name().empty() ? "an unnamed part" : o->name();
}

}  // namespace

Masher::Masher(Library& library, const MashRoom& room, std::uint64_t seed)
    : library_(library), row_(room), rng_(seed) {
  // The callback is installed before the game exists, so it has to cope with a null game_ or root.
  // It tells three cases apart: no host gives an empty Room, a host without a step gives the level
  // with the last field true, and a host with a step gives a weak pointer to it, which doesn't
  // keep the step alive.
  audio_.setRoomShown([this]() -> MashAudio::Room {
    if (!game_ || !game_->root) return {};
    const Container_Lumora* host = game_->root->container();
    if (host == nullptr) return {};
    const int level = game_->root->state().currentLevel;
    const Step_Lumora* step = host->step();
    if (step == nullptr) return {{}, level, true};
    return {step->weak_from_this(), level, false};
  });
  game_ = std::make_unique<GameFixture>(library_, &audio_);
  game_->start();
}

// The game was handed a pointer to audio_, so it is destroyed here, while the members are still
// alive. reset() clears game_ before it deletes the object, so the room callback sees null if it
// is called during the teardown.
Masher::~Masher() { game_.reset(); }

// The order matters: leaveBefore() gets the shared state first, then the level is set, and only
// then does startLevel() run. Returns false with fault_ filled when something throws, when no room
// comes up, or when the first check fails.
bool Masher::enter() {
  try {
    SharedState& s = root().state();
    row_.leaveBefore(s);
    s.currentLevel = row_.level;
    root().startLevel();
    // A negative trackAfter means that no track is started here.
    if (row_.trackAfter >= 0) game_->sound().playMusic(row_.trackAfter);
  } catch (const std::exception& e) {
    fault_ = std::string("entering the room threw: ") + e.what();
    return false;
  }
  if (room() == nullptr) {
    fault_ = "level " + std::to_string(row_.level) + " was not built";
    return false;
  }
  // Held weakly, so that remembering the room doesn't prolong its life; inTheRoom() compares
  // against it later.
  entered_ = room()->weak_from_this();
  log("entered level " + std::to_string(row_.level) + " as " + row_.name);
  return check();
}

// ---- The two players ----

bool Masher::mash() {
  ++events_;
  aiming_ = false;
  try {
    // The thresholds are in thousandths: below 280 is a 28% share for aimed taps, and 935 to 937
    // leaves the back key 0.3%. From 938 up no input is sent, so in 6.2% of the calls only time
    // may pass.
    const int r = roll(0, 999);
    if (r < 280) {
      aimedTap(true);
    } else if (r < 420) {
      randomTap();
    } else if (r < 490) {
      doubleTap();
    } else if (r < 570) {
      drag(chance(0.6));
    } else if (r < 610) {
      sweep();
    } else if (r < 650) {
      rub();
    } else if (r < 690) {
      longPress(chance(0.7));
    } else if (r < 740) {
      strayRelease();
    } else if (r < 770) {
      strayPress();
    } else if (r < 820) {
      strayMove();
    } else if (r < 840) {
      pointerLeaves();
    } else if (r < 880) {
      pauseButton();
    } else if (r < 905) {
      deactivate();
    } else if (r < 935) {
      activate();
    } else if (r < 938) {
      backKey();
    }
    // Checked before any tick runs, so that a fault caused by the event itself isn't put down to
    // the ticks that follow.
    if (!check()) return false;
    randomTicks(false);
  } catch (const std::exception& e) {
    fault_ = std::string("threw: ") + e.what();
    return false;
  }
  return fault_.empty() && check();
}

// Uses a narrower choice than mash(): no stray, pause, background or back key events. A roll of 92
// or more, 8% of the calls, sends no input and just lets time pass.
bool Masher::aim() {
  ++events_;
  aiming_ = true;
  try {
    holdClock();
    const int r = roll(0, 99);
    if (r < 60) {
      aimedTap(true);
    } else if (r < 70) {
      drag(true);
    } else if (r < 80) {
      sweep();
    } else if (r < 86) {
      rub();
    } else if (r < 92) {
      longPress(true);
    }
    if (!check()) return false;
    randomTicks(true);
  } catch (const std::exception& e) {
    fault_ = std::string("threw: ") + e.what();
    return false;
  }
  return fault_.empty() && check();
}

// Undoes what random play may have left behind, an inactive stage or a finger still down, before
// aimed play begins. The release goes to the pointer's present place.
bool Masher::startAiming() {
  aiming_ = true;
  log("random play ends: the app comes back, the finger is lifted, and aiming starts");
  try {
    stage().activate();
    if (pressed_) release(stage().pointer());
  } catch (const std::exception& e) {
    fault_ = std::string("threw: ") + e.what();
    return false;
  }
  // Random play may have moved to another room, so the room shown now becomes the one that
  // inTheRoom() measures against. With no room shown, entered_ stays empty and inTheRoom() is
  // false.
  entered_.reset();
  if (const SceneTemplate* r = room()) entered_ = r->weak_from_this();
  return check();
}

// ---- Events ----

void Masher::randomTap() {
  const Point p = randomPoint();
  log("tap " + describe(p) + " on " + nameOf(stage().hitTarget(p)));
  tapAt(p);
}

void Masher::aimedTap(bool allowCovered) {
  const auto aim = pickAim(allowCovered);
  if (!aim) {
    log("(nothing to aim at)");
    return;
  }
  // Both names are logged because they can differ: with allowCovered the point may be chosen by
  // the target's box alone, and something else may lie on top.
  log("tap " + describe(aim->at) + " aimed at " + nameOf(aim->target) + ", reaching " +
      nameOf(stage().hitTarget(aim->at)));
  tapAt(aim->at);
}

void Masher::doubleTap() {
  const auto aim = chance(0.7) ? pickAim(true) : std::nullopt;
  const Point first = aim ? aim->at : randomPoint();
  // Half of the time the second tap is shifted by up to 8 on each axis, so it can land on a
  // different object from the first. No tick runs between the two.
  const Point second = chance(0.5) ? first : Point{first.x + roll(-8, 8), first.y + roll(-8, 8)};
  log("double tap " + describe(first) + " on " + nameOf(stage().hitTarget(first)) + ", then " +
      describe(second) + " within the tick");
  tapAt(first);
  // The shifted point hasn't been tested yet, so while aiming it is dropped if it falls on a way
  // out.
  if (!aiming_ || !forbidden(second)) tapAt(second);
}

void Masher::drag(bool aimed) {
  std::optional<Point> start;
  if (aimed) {
    if (const auto aim = pickAim(false)) start = aim->at;
  }
  if (!start) {
    // Aimed play gives up here rather than start from an untested random point.
    if (aiming_) return;
    start = randomPoint();
  }
  const int stops = roll(1, 6);
  std::ostringstream line;
  line << "drag from " << describe(*start) << " on " << nameOf(stage().hitTarget(*start));
  press(*start);
  Point at = *start;
  for (int i = 0; i < stops; ++i) {
    Point next = randomPoint();
    const auto parts = namedParts();  // the ticks between stops may have changed the scene
    if (aimed && !parts.empty()) {
      const DisplayObject* via =
          parts[static_cast<std::size_t>(roll(0, static_cast<int>(parts.size()) - 1))];
      // namedParts() lists only objects whose box overlaps the play area, so this box has a real
      // size.
      const Rect box = intersect(via->boundsIn(nullptr), kPlayArea);
      next = chance(0.5) ? middle(box) : pointIn(box);
    }
    const int steps = roll(1, 4);
    for (int s = 1; s <= steps; ++s) {
      // Moves along a straight line in equal parts: from x 100 to 200 in 4 steps the pointer
      // visits 125, 150, 175 and 200.
      move({at.x + (next.x - at.x) * s / steps, at.y + (next.y - at.y) * s / steps});
    }
    line << " via " << describe(next);
    at = next;
    if (chance(0.3)) ticks(roll(1, 2));
    if (!fault_.empty()) return;
  }
  // Aimed play ends with the finger lifted. Random play leaves it down in 15% of drags, and
  // pressed_ then makes the next press() lift it first.
  if (chance(0.85) || aiming_) {
    line << ", released";
    release(at);
  } else {
    line << ", held";
  }
  log(line.str());
}

void Masher::sweep() {
  // A finger along the parts of one group in their order (the markers of a stroke, the points
  // of a circle), once or twice round.
  const auto parts = namedParts();
  std::vector<const Container*> groups;
  for (const DisplayObject* o : parts) {
    const auto* c = dynamic_cast<const Container*>(o);
    if (c == nullptr) continue;
    int named = 0;
    for (const DisplayPtr& child : c->children()) {
      if (!child->name().empty() && child->visible()) ++named;
    }
    // A group needs two visible named children, as one point makes no path.
    if (named >= 2) groups.push_back(c);
  }
  if (groups.empty()) return;
  const Container& group =
      *groups[static_cast<std::size_t>(roll(0, static_cast<int>(groups.size()) - 1))];
  std::vector<Point> stops;
  for (const DisplayPtr& child : group.children()) {
    if (child->name().empty() || !child->visible()) continue;
    const Rect box = intersect(child->boundsIn(nullptr), kPlayArea);
    if (box.width > 0 && box.height > 0) stops.push_back(middle(box));
  }
  // Counted again because children outside the play area gave no stop.
  if (stops.size() < 2) return;
  if (chance(0.3)) std::reverse(stops.begin(), stops.end());
  if (aiming_ && forbidden(stops.front())) return;
  const int rounds = roll(1, 2);
  log("sweep over the parts of " + nameOf(&group) + " from " + describe(stops.front()) + ", " +
      std::to_string(rounds) + " round(s)");
  press(stops.front());
  Point at = stops.front();
  for (int round = 0; round < rounds; ++round) {
    // The first leg of the first round starts and ends at the first stop, so it moves on the spot.
    // In a second round the same leg runs from the last stop back to the first, which closes the
    // circle.
    for (const Point& next : stops) {
      for (int s = 1; s <= 3; ++s) {
        move({at.x + (next.x - at.x) * s / 3, at.y + (next.y - at.y) * s / 3});
      }
      at = next;
    }
    if (chance(0.3)) ticks(1);
    if (!fault_.empty()) return;
  }
  release(at);
}

void Masher::rub() {
  const auto parts = namedParts();
  if (parts.empty()) return;
  const DisplayObject* over =
      parts[static_cast<std::size_t>(roll(0, static_cast<int>(parts.size()) - 1))];
  const Rect box = intersect(over->boundsIn(nullptr), kPlayArea);
  // While aiming the rub is a hover only; random play holds the pointer down in 40% of rubs.
  const bool held = !aiming_ && chance(0.4);
  const int moves = roll(6, 16);
  log(std::string("rub over ") + nameOf(over) + (held ? " with the pointer held, " : ", ") +
      std::to_string(moves) + " moves");
  if (held) press(pointIn(box));
  for (int i = 0; i < moves; ++i) {
    move(pointIn(box));
    if (chance(0.2)) ticks(1);
    if (!fault_.empty()) return;
  }
  if (held) release(stage().pointer());
}

void Masher::longPress(bool aimed) {
  std::optional<Point> at;
  if (aimed) {
    if (const auto aim = pickAim(false)) at = aim->at;
  }
  if (!at) {
    if (aiming_) return;
    at = randomPoint();
  }
  const int held = roll(3, 40);
  log("long press " + describe(*at) + " on " + nameOf(stage().hitTarget(*at)) + " for " +
      std::to_string(held) + " ticks");
  press(*at);
  ticks(held);
  // After a fault no more input is sent, so the state stays as the check found it.
  if (fault_.empty()) release(*at);
}

void Masher::strayRelease() {
  const Point p = randomPoint();
  log("stray release " + describe(p) + " on " + nameOf(stage().hitTarget(p)));
  // Sent whether or not a finger is down, so the stage may get a release without a press.
  release(p);
}

void Masher::strayPress() {
  const Point p = randomPoint();
  log("stray press " + describe(p) + " on " + nameOf(stage().hitTarget(p)) + ", not released");
  // Leaves pressed_ set, so later moves act as a drag until something releases the pointer.
  press(p);
}

void Masher::strayMove() {
  const Point p = randomPoint();
  log("move " + describe(p));
  move(p);
}

void Masher::pointerLeaves() {
  log("the pointer leaves the screen");
  stage().pointerLeft();
  // Cleared without a pointerUp, so the next press() won't send a release for a finger that has
  // gone.
  pressed_ = false;
}

void Masher::pauseButton() {
  const DisplayObject* button = stage().find("btnPause");
  const auto at = button != nullptr ? reachable(*button) : std::nullopt;
  if (!at) {
    // With no button on the stage, or none that can be reached, the event still sends input as a
    // random tap.
    randomTap();
    return;
  }
  log("tap the pause button " + describe(*at));
  tapAt(*at);
}

void Masher::deactivate() {
  log("the app goes to the background");
  stage().deactivate();
  root().pauseGame();  // the app frame's own pause, as on a device
}

void Masher::activate() {
  log("the app comes back");
  stage().activate();
}

void Masher::backKey() {
  log("back key");
  stage().keyDown(Key::Back);
}

// Each round tops up the clock if aiming, ticks the stage, then advances the audio by the same
// length of time. It stops at the first fault, so fewer than n ticks may run; callers test fault_
// afterwards.
void Masher::ticks(int n) {
  for (int i = 0; i < n; ++i) {
    if (aiming_) holdClock();
    stage().tick();
    audio_.advance(kTickMs);
    if (!check()) return;
  }
}

void Masher::randomTicks(bool aimed) {
  const int r = roll(0, 99);
  int n = 0;
  if (aimed) {
    // Aimed play lets at least one tick pass, and up to 80. Random play passes none in 35% of its
    // draws, so events can follow each other within a tick, and goes up to 200 in the rarest 2%.
    n = r < 50 ? roll(1, 4) : r < 85 ? roll(5, 20) : roll(21, 80);
  } else {
    n = r < 35   ? 0
        : r < 70 ? roll(1, 3)
        : r < 90 ? roll(4, 15)
        : r < 98 ? roll(16, 60)
                 : roll(61, 200);
  }
  if (n == 0) return;
  log("tick x" + std::to_string(n));
  ticks(n);
}

void Masher::press(Point p) {
  if (pressed_) release(stage().pointer());  // one finger: the one down is lifted first
  // The move comes before the press, so that the stage's pointer is already at p when it goes
  // down.
  stage().pointerMove(p);
  stage().pointerDown(p);
  pressed_ = true;
}

void Masher::release(Point p) {
  stage().pointerUp(p);
  pressed_ = false;
}

void Masher::move(Point p) { stage().pointerMove(p); }

void Masher::tapAt(Point p) {
  press(p);
  release(p);
}

// ---- Aiming ----

std::vector<const DisplayObject*> Masher::pressTargets() const {
  std::vector<const DisplayObject*> out;
  collectTargets(stage(), out);
  // Removes the ways out from the choice of targets. A press on another target can still land on
  // one that covers it, which is why points also go through forbidden().
  if (aiming_) {
    std::erase_if(out, [](const DisplayObject* o) {
      return std::find(kNoWayOut.begin(), kNoWayOut.end(), o->name()) != kNoWayOut.end();
    });
  }
  return out;
}

std::vector<const DisplayObject*> Masher::namedParts() const {
  std::vector<const DisplayObject*> out;
  collectNamed(stage(), out);
  return out;
}

// Finds a point where a press really hits the target: ten random probes first, which is cheap for
// open targets, then a grid over the box for those mostly covered. Gives nothing when the box lies
// outside the play area or every probe fails.
std::optional<Point> Masher::reachable(const DisplayObject& target) {
  const Rect box = intersect(target.boundsIn(nullptr), kPlayArea);
  if (box.width <= 0 || box.height <= 0) return std::nullopt;
  for (int i = 0; i < kRandomProbes; ++i) {
    const Point p = pointIn(box);
    if (reaches(stage().hitTarget(p), target) && !forbidden(p)) return p;
  }
  // The step grows with the area to keep the number of probes near 400. A box of 800 by 600 gives
  // the root of 1200, about 34.6, while one of 100 by 100 gives 5 and is raised to 8.
  const double step = std::max(kMinGridStep, std::sqrt(box.width * box.height / kMaxGridProbes));
  // The grid starts at a random offset of up to one step, so repeated calls probe different
  // points.
  const double startX = box.x + step * std::uniform_real_distribution<double>(0, 1)(rng_);
  const double startY = box.y + step * std::uniform_real_distribution<double>(0, 1)(rng_);
  // The extra one counts the starting row: with height 100, step 8 and offset 4, 96 / 8 + 1 makes
  // 13 rows, from 4 to 100.
  const int rows = static_cast<int>((box.y + box.height - startY) / step) + 1;
  const int columns = static_cast<int>((box.x + box.width - startX) / step) + 1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Point p{startX + column * step, startY + row * step};
      if (reaches(stage().hitTarget(p), target) && !forbidden(p)) return p;
    }
  }
  return std::nullopt;
}

// Picks a random target and a point on it. Targets are drawn with repetition, so the limits on
// tries bound the work, and an empty result doesn't prove that nothing could be pressed.
std::optional<Masher::Aim> Masher::pickAim(bool allowCovered) {
  const auto targets = pressTargets();
  if (targets.empty()) return std::nullopt;
  const auto any = [&] {
    return targets[static_cast<std::size_t>(roll(0, static_cast<int>(targets.size()) - 1))];
  };
  // Something carried goes onto a place by its box, whatever lies over that place.
  if (allowCovered && carrying() && chance(0.5)) {
    for (int tries = 0; tries < 6; ++tries) {
      const DisplayObject* target = any();
      const Rect box = intersect(target->boundsIn(nullptr), kPlayArea);
      if (box.width <= 0 || box.height <= 0) continue;
      const Point at = chance(0.5) ? middle(box) : pointIn(box);
      // Only the ways out are ruled out here; the hit test that reachable() makes is skipped on
      // purpose for drops.
      if (!forbidden(at)) return Aim{target, at};
    }
  }
  for (int tries = 0; tries < 8; ++tries) {
    const DisplayObject* target = any();
    if (const auto at = reachable(*target)) return Aim{target, *at};
  }
  return std::nullopt;
}

// Looks at the ancestors too, because a press on a part of a button counts as a press on the
// button. Outside aimed play nothing is forbidden.
bool Masher::forbidden(Point p) const {
  if (!aiming_) return false;
  for (const DisplayObject* o = stage().hitTarget(p); o != nullptr; o = o->parent()) {
    if (std::find(kNoWayOut.begin(), kNoWayOut.end(), o->name()) != kNoWayOut.end()) return true;
  }
  return false;
}

// A drag can be held in two places, by the stage or by the room's own dragObject, and either one
// counts.
bool Masher::carrying() const {
  if (stage().dragged() != nullptr) return true;
  const SceneTemplate* r = room();
  return r != nullptr && r->dragObject != nullptr;
}

Point Masher::randomPoint() {
  const int r = roll(0, 99);
  // 85% of points fall in the play area and 10% anywhere on the 800 by 600 canvas. The last 5% may
  // miss it by up to 20, with x from -20 to 820 and y from -20 to 620.
  const Rect area = r < 85   ? kPlayArea
                    : r < 95 ? kTallCanvas
                             : Rect{-kStray, -kStray, kTallCanvas.width + 2 * kStray,
                                    kTallCanvas.height + 2 * kStray};
  return pointIn(area);
}

Point Masher::pointIn(const Rect& box) {
  std::uniform_real_distribution<double> u(0, 1);
  // The braces fix the order of the draws, x before y, so a seed gives the same points with any
  // compiler using the same library.
  return {box.x + u(rng_) * box.width, box.y + u(rng_) * box.height};
}

// ---- Checks ----

bool Masher::check() {
  // The first fault is kept and never overwritten, since later ones may only follow from it.
  if (!fault_.empty()) return false;
  // Owners are settled before the audio is asked about loops that outlived theirs; that question
  // is put only when the screens agree.
  audio_.settleOwners();
  std::string why = screensDisagree();
  if (why.empty()) why = audio_.outlivedLoop(roomShown());
  if (why.empty()) return true;
  fault_ = why;
  return false;
}

// Returns an empty string when the root's flags, state name and shown screens agree. The tests go
// in stages and stop at the first stage that finds something, since later ones rely on the earlier
// ones holding.
std::string Masher::screensDisagree() const {
  const Lumora& r = root();
  const std::string& state = r.GameState;
  const bool paused = r.state().Paused;
  const bool pauseUp = r.pauseScreenShown();
  const bool heldByRoom = room() != nullptr && room()->holdsItselfPaused();
  // Shown means being a direct child of the root; a screen object that exists elsewhere doesn't
  // count.
  const auto shown = [&r](const DisplayObject* o) { return o != nullptr && o->parent() == &r; };
  std::ostringstream why;
  const auto said = [&why] { return !why.str().empty(); };

  // Paused must be set exactly when there is a reason for it, either the pause screen or a room
  // that holds itself paused.
  if (paused != (pauseUp || heldByRoom)) {
    why << "Paused is " << (paused ? "set" : "clear") << " while the pause screen is "
        << (pauseUp ? "shown" : "not shown") << " and the room "
        << (heldByRoom ? "holds" : "does not hold") << " itself paused (screen state \"" << state
        << "\")";
    return why.str();
  }
  if ((state == "pause") != pauseUp) {
    why << "the screen state is \"" << state << "\" while the pause screen is "
        << (pauseUp ? "shown" : "not shown");
    return why.str();
  }
  if (pauseUp) {
    // The last child is drawn on top and child 0 lies at the bottom, where the snapshot and the
    // base screens are expected.
    if (r.childAt(r.numChildren() - 1) != r.pauseScreen()) why << "the pause screen is not on top";
    const auto* snapshot = r.pauseScreen()->numChildren() > 0
                               ? dynamic_cast<const Bitmap*>(r.pauseScreen()->childAt(0))
                               : nullptr;
    if (!said() && (r.pausedBmp() == nullptr || snapshot == nullptr ||
                    snapshot->data().get() != r.pausedBmp())) {
      why << "the pause screen does not show the level's snapshot beneath its parts";
    }
  } else if (r.pausedBmp() != nullptr) {
    why << "a snapshot is kept while the pause screen is not shown";
  }
  if (said()) return why.str();

  // One screen at a time at the bottom: the menu, a card, the host or an end screen.
  struct Screen {
    const char* name;
    const DisplayObject* object;
  };
  const std::array<Screen, 5> bases{{{"menu", r.welcome()},
                                     {"card", r.tutorial()},
                                     {"level host", r.container()},
                                     {"win screen", r.youWin()},
                                     {"lose screen", r.youLose()}}};
  const std::array<Screen, 4> sides{{{"instructions screen", r.instruction()},
                                     {"settings screen", r.setting()},
                                     {"credits page", r.creditScreen()},
                                     {"exit confirmation", r.exitScreen()}}};
  int basesShown = 0;
  for (const Screen& s : bases) {
    if (shown(s.object)) {
      ++basesShown;
      if (r.childAt(0) != s.object) why << "the " << s.name << " is shown but not at the bottom; ";
    }
  }
  // Neither none nor two will do: exactly one base must be up, while side screens may lie over it.
  if (basesShown != 1) why << basesShown << " of the menu, card, host and end screens are shown; ";
  for (const auto& s : bases) {
    // A screen that has been taken down must also be forgotten, so a pointer left to an unattached
    // one is a fault.
    if (s.object != nullptr && !shown(s.object)) why << "the " << s.name << " is kept unshown; ";
  }
  for (const auto& s : sides) {
    if (s.object != nullptr && !shown(s.object)) why << "the " << s.name << " is kept unshown; ";
  }
  if (said()) return why.str() + "(screen state \"" + state + "\")";

  // The state is \"pause\" here, which names no base screen, so the matching below is left out.
  if (pauseUp) {
    for (const auto& s : sides) {
      if (shown(s.object)) why << "the " << s.name << " is shown under the pause screen";
    }
    return why.str();
  }
  const DisplayObject* base = nullptr;
  // These four states all rest on the menu; the other three screens are laid over it.
  if (state == "menu" || state == "inst" || state == "setting" || state == "credit") {
    base = r.welcome();
  } else if (state == "play") {
    base = r.tutorial();
  } else if (state == "game") {
    base = r.container();
  } else if (state == "win") {
    base = r.youWin();
  } else if (state == "lose") {
    base = r.youLose();
  } else {
    return "the screen state \"" + state + "\" is none the root knows";
  }
  if (!shown(base)) why << "the screen state is \"" << state << "\" but its screen is not shown";
  // Tested both ways: the screen without its state is as wrong as the state without its screen.
  // The exit confirmation further down is tested one way only, as the menu may be shown without
  // it.
  if (shown(r.instruction()) != (state == "inst")) {
    why << "the instructions screen and the screen state \"" << state << "\" disagree";
  }
  if (shown(r.creditScreen()) != (state == "credit")) {
    why << "the credits page and the screen state \"" << state << "\" disagree";
  }
  // "setting" with no settings screen is the state that credits opened from the menu leave.
  if (shown(r.setting()) && state != "setting" && state != "credit") {
    why << "the settings screen and the screen state \"" << state << "\" disagree";
  }
  if (shown(r.exitScreen()) && state != "menu") {
    why << "the exit confirmation is shown in the screen state \"" << state << "\"";
  }
  if (state == "game" && r.container() != nullptr && r.container()->step() == nullptr) {
    why << "a level runs in a host that holds no level";
  }
  return why.str();
}

void Masher::holdClock() {
  SceneTemplate* r = room();
  // Only a clock that counts down can run out, so rooms with another clock are left alone.
  if (r == nullptr || r->constants().clock != ClockDirection::Down) return;
  // A levelTime of 60 is left as it is, while 59 is raised to 300.
  if (r->levelTime >= kClockLow) return;
  r->levelTime = kClockTopUp;
  r->getGameTime(kClockTopUp);
}

// ---- What is shown ----

SceneTemplate* Masher::room() const {
  // Null when nothing is shown or when the step shown is not a SceneTemplate. The const is cast
  // away because holdClock() writes to the room.
  return dynamic_cast<SceneTemplate*>(const_cast<DisplayObject*>(roomShown()));
}

const DisplayObject* Masher::roomShown() const {
  const Container_Lumora* host = root().container();
  return host != nullptr ? host->step() : nullptr;
}

bool Masher::offTheStory() const { return game_->device.exits > 0 || root().goingToClose; }

// Compares the object itself and not the level number, so the same level built anew counts as
// another room.
bool Masher::inTheRoom() const {
  const auto entered = entered_.lock();
  return entered && entered.get() == roomShown();
}

// Not simply the opposite of inTheRoom(): with the menu up and no room, card or end screen
// present, both are false.
bool Masher::leftTheRoom() const {
  if (inTheRoom()) return false;
  return roomShown() != nullptr || root().tutorial() != nullptr || root().youWin() != nullptr ||
         root().youLose() != nullptr;
}

std::string Masher::roomState() const {
  std::ostringstream s;
  s << "screen state \"" << root().GameState << "\", level " << root().state().currentLevel;
  if (const SceneTemplate* r = room()) {
    s << ", wish \"" << r->nextActionH << "\", carrying "
      << (r->dragObject != nullptr ? r->dragObject->name() : std::string("nothing")) << ", clock "
      << r->levelTime;
    for (const char* part : {"zorie", "bubbleH", "hand1"}) {
      // A part that the room lacks, or that is no Clip, casts to null and is left out of the line.
      if (const auto* c = dynamic_cast<const Clip*>(r->find(part))) {
        s << ", " << part << " at \"" << c->currentLabel() << "\" (frame " << c->currentFrame()
          << ")";
      }
    }
  }
  return s.str();
}

std::string Masher::recentEvents() const {
  std::string out;
  for (const auto& line : log_) out += "  " + line + "\n";
  return out;
}

void Masher::log(std::string line) {
  // The variable is read once, at the first call. Tracing writes each line to cerr straight away,
  // so the events are visible even if the process dies before recentEvents() is asked.
  static const bool trace = std::getenv("LUMORA_MASH_TRACE") != nullptr;
  if (trace) std::cerr << events_ << ": " << line << "\n";
  if (log_.size() == kLogLines) log_.pop_front();
  log_.push_back(std::to_string(events_) + ": " + std::move(line));
}

// Both ends are included, so callers pass size - 1 as the upper index and must not call with an
// empty list. The draws here, in chance() and in the point helpers share rng_, so adding or
// removing one changes everything that follows for a given seed.
int Masher::roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

bool Masher::chance(double p) { return std::bernoulli_distribution(p)(rng_); }

}  // namespace lumora::test
