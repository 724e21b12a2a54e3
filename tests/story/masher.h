// The masher: a player that knows nothing of the story. It plays one game, entered in one room
// as the story enters it, by pointer, key, activation and tick only, and after every event
// checks what must always hold:
// - nothing threw: a frame label that a symbol lacks, a part the art lacks (the runtime's
//   std::logic_error) or anything else;
// - the pause flag, the root's screen state and the screens on the root agree;
// - no looping effect that a room started sounds on once that room has been dropped.
//
// Two ways to play:
// - mash(): seeded random taps anywhere or on what takes presses, two taps within one tick,
//   drags and sweeps, rubs, long presses, stray presses, moves and releases, the pointer leaving,
//   the pause button, the app going to the background and back, the back key, and ticks.
// - aim(): only presses that a child who wants to get on would make, on what really takes them
//   (visible, taking presses, reachable), and carried things onto other places that take presses;
//   no back key, no pause, no way to the menu or to a replay; the room's clock is held.
//   startAiming() turns a game of mash() into one of aim(), which must then leave the room that
//   the random play has left.
//
// Every event is written to a short log, so that a failure shows how it came about; the same
// seed plays the same game again.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "shell/shell_fixture.h"
#include "story/masher_audio.h"
#include "story/masher_rooms.h"

namespace lumora {
class SceneTemplate;
}

namespace lumora::test {

class Masher {
 public:
  Masher(Library& library, const MashRoom& room, std::uint64_t seed);
  ~Masher();
  Masher(const Masher&) = delete;
  Masher& operator=(const Masher&) = delete;
  Masher(Masher&&) = delete;
  Masher& operator=(Masher&&) = delete;

  // Builds the room as the story enters it; false (with fault()) when that fails.
  bool enter();
  // One event of the random masher, then the checks; false once a fault was found.
  bool mash();
  // One event of the aimed masher with the clock held, then the checks.
  bool aim();
  // Random play is over: the app comes back to the foreground, the finger is lifted, and the
  // room shown now becomes the one that aim() must leave. False (with fault()) if that broke
  // something.
  bool startAiming();

  [[nodiscard]] const std::string& fault() const { return fault_; }
  // The last events, oldest first, one a line.
  [[nodiscard]] std::string recentEvents() const;
  // What the room shows now: its level, wish and the labels of its main parts.
  [[nodiscard]] std::string roomState() const;

  // The game has gone where the masher does not follow: the app was closed.
  [[nodiscard]] bool offTheStory() const;
  [[nodiscard]] bool inRoom() const { return room() != nullptr; }
  // The room to leave is still shown.
  [[nodiscard]] bool inTheRoom() const;
  // The room to leave (the one first entered, or the one shown when aiming started) is no
  // longer shown, and a level was built or a card or an end screen came in its place.
  [[nodiscard]] bool leftTheRoom() const;
  [[nodiscard]] long events() const { return events_; }

 private:
  // A press target: what the pointer reaches (point), or only the box of what takes presses
  // and is covered (the drops test the pointer against the box).
  struct Aim {
    const DisplayObject* target = nullptr;
    Point at;
  };

  // Events.
  void randomTap();
  void aimedTap(bool allowCovered);
  void doubleTap();
  void drag(bool aimed);
  void sweep();
  void rub();
  void longPress(bool aimed);
  void strayRelease();
  void strayPress();
  void strayMove();
  void pointerLeaves();
  void pauseButton();
  void deactivate();
  void activate();
  void backKey();
  void ticks(int n);
  void randomTicks(bool aimed);

  void press(Point p);
  void release(Point p);
  void move(Point p);
  void tapAt(Point p);

  // Aiming.
  [[nodiscard]] std::vector<const DisplayObject*> pressTargets() const;
  [[nodiscard]] std::vector<const DisplayObject*> namedParts() const;
  [[nodiscard]] std::optional<Point> reachable(const DisplayObject& target);
  [[nodiscard]] std::optional<Aim> pickAim(bool allowCovered);
  [[nodiscard]] bool forbidden(Point p) const;
  [[nodiscard]] bool carrying() const;
  [[nodiscard]] Point randomPoint();
  [[nodiscard]] Point pointIn(const Rect& box);

  // Checks.
  bool guarded(void (Masher::*event)());
  bool check();
  [[nodiscard]] std::string screensDisagree() const;
  void holdClock();

  [[nodiscard]] SceneTemplate* room() const;
  [[nodiscard]] const DisplayObject* roomShown() const;
  [[nodiscard]] Lumora& root() const { return *game_->root; }
  [[nodiscard]] Stage& stage() const { return game_->runtime.stage(); }
  void log(std::string line);
  int roll(int lo, int hi);  // uniform in [lo, hi]
  bool chance(double p);

  Library& library_;
  const MashRoom& row_;
  std::mt19937_64 rng_;
  MashAudio audio_;
  std::unique_ptr<GameFixture> game_;
  std::weak_ptr<const DisplayObject> entered_;
  bool aiming_ = false;
  bool pressed_ = false;  // the masher holds the pointer down
  long events_ = 0;
  std::string fault_;
  std::deque<std::string> log_;
};

}  // namespace lumora::test
