// The scripted player: acts on the real game only by pointer, key and tick, the way a child does.
//
// tap("name") looks for a point where a press really reaches that object (it or one of its parts
// is the press target there) and fails the test if there is none, if the area that reaches it is
// smaller than a finger (56 × 56 points) or if it lies outside the play area (800 × 480). It also
// fails when less than 95% of what the object draws on the screen and would take a press on
// reaches it (a child taps anywhere on what she sees, not at the one point that works; a glow or
// a pulsing ring that lets presses through is no part of it), and when a hint hand, a wish
// bubble or anything else that only shows takes a press.
//
// A run that measures or draws the play can take each tick and event as it is sent (`around`),
// and a player that takes its time waits before each action (`beforeAction`).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "display/geometry.h"
#include "display/runtime.h"

namespace lumora::test {

class Player {
 public:
  static constexpr double kFinger = 56;
  static constexpr Rect kPlayArea{0, 0, 800, 480};
  // The least share of an object's drawn shape where a press must reach it.
  static constexpr double kShapeShare = 0.95;

  // What the player sends: a tick of the stage, a pointer event or a key.
  enum class Act : std::uint8_t { Tick, Pointer, Key };

  explicit Player(Runtime& runtime) : runtime_(runtime) {}

  // When set, every tick and event goes through it; `send` sends it, and must be called once.
  std::function<void(Act act, const std::function<void()>& send)> around;
  // When set, runs before each action that the game waits for: a tap, or the press that begins a
  // drag. Whatever it does (ticks, as a rule) is not an action.
  std::function<void()> beforeAction;
  // When set, runs before each press is sent, with its point: what lies there is still what the
  // press will reach.
  std::function<void(Point p)> beforePress;
  // Runs beforeAction now, for a caller that finds its point itself before the action; the
  // action that follows does not run it again.
  void beginAction();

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
  // What a probe over an object's bounding box found.
  struct Survey {
    std::optional<Point> point;          // where the player presses; null when nothing reaches it
    Rect reachable;                      // the box around the probes that reach it
    int drawn = 0;                       // probes on its drawn shape, on the screen
    int drawnReached = 0;                // ... where a press reaches it
    std::map<std::string, int> takenBy;  // ... where the press goes elsewhere, by whom
    [[nodiscard]] double share() const {
      return drawn == 0 ? 1 : static_cast<double>(drawnReached) / drawn;
    }
    [[nodiscard]] std::string takers() const;
  };
  [[nodiscard]] Survey survey(const DisplayObject& target) const;
  // The middle of the reachable area where a press there reaches the target, else the reachable
  // point nearest to it.
  [[nodiscard]] Point bestPoint(const DisplayObject& target, const Rect& reachable,
                                Point centre) const;
  void expectShowOnlyPassPresses() const;
  void act(Act act, const std::function<void()>& send);
  void startAction();
  void tapUnpaced(const DisplayObject& target);
  void tapAtUnpaced(Point p);
  void pressUnpaced(Point p);

  Runtime& runtime_;
  bool ready_ = false;  // beforeAction has run for the next action
};

}  // namespace lumora::test
