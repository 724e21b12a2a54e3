// The hair styling by pointer: strokes traced along the guides on Zorie's hair and circles drawn
// over four points, turned into the next hair frame. It knows nothing of the display: the room
// tells it what lies under the pointer on each move with the button held and which hair frame
// shows at each release, and it answers with the steps that the release takes.
//
// Guarantees:
// - A stroke is taken at the release of a drag that passed its guide's first marker with the
//   button held; the later markers are only counted. A drag that passed the first markers of both
//   guides takes both strokes, the second on the frame the first led to.
// - Strokes and the circle are armed only where the table says so; while neither is armed,
//   moves and releases change nothing.
// - A circle counts a move onto the point it is at, the next one or the one after in its own
//   order (fixed by the first point touched); the position of the last counted point carries
//   over from one circle to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// What a release may take: a stroke on one of the two guides, or the circle.
enum class HairGuide : std::uint8_t { Arr1, Arr2, Circle };

// What a step leads to besides the next hair frame.
enum class HairThen : std::uint8_t {
  Strokes,     // the strokes are armed again
  Circle,      // the circle is armed
  FirstTurn,   // Zorie waits to be turned round for the ribbon
  SecondTurn,  // Zorie waits to be turned back
  Finish,      // the hair is done
};

// One row of the styling: from a hair frame, taken on a guide, to the next frame.
struct HairRow {
  const char* from;
  HairGuide on;
  const char* to;
  HairThen then;
};

// The row from `frame` on `guide`, or null when the table has none.
[[nodiscard]] const HairRow* hairRow(std::string_view frame, HairGuide guide);

// The three markers of a guide, from its start to its end: which of them the pointer is in.
struct GuideMarkers {
  bool start = false;
  bool middle = false;
  bool end = false;
};

// What lies under the pointer on a move with the button held.
struct PointerOver {
  std::optional<GuideMarkers> arr1;  // none: the frame holds no such guide
  std::optional<GuideMarkers> arr2;
  std::string target;  // the name of the object that receives the move
};

// A step that a release took: one right action, and the row that moves the hair on (null when
// the frame had no row for it: the action scores and the hair stays).
struct HairStep {
  HairGuide on;
  std::string from;
  const HairRow* row;
};

// NOLINTBEGIN(readability-identifier-naming): the names the styling is told in
class StrokeRecogniser {
 public:
  static constexpr int kCirclePoints = 4;
  static constexpr int kCountingReach = 2;  // a circle counts up to two points on

  // The room arms the strokes where its own story leads to a hair frame with guides.
  void armStrokes() { isLine = true; }

  // A pointer move with the button held.
  void move(const PointerOver& over);
  // A pointer release, on hair frame `frame`: the steps it takes, in order.
  [[nodiscard]] std::vector<HairStep> release(std::string frame);

  bool isLine = false;                      // strokes are armed
  bool h1 = false, h2 = false, h3 = false;  // markers of arr1 passed in this drag
  bool h4 = false, h5 = false, h6 = false;  // markers of arr2 passed in this drag
  bool isCircle = false;                    // the circle is armed
  bool isAssign = false;                    // the circle's order is fixed
  std::vector<std::string> arrC;            // that order, from the first point touched
  int cirCnt = 0;                           // moves counted in this circle
  int prevIndex = 0;                        // position of the last counted point; never reset

 private:
  void checkHits(const PointerOver& over);
  void circleMove(const std::string& target);
  void checkHits1(const std::string& target);
  HairStep take(HairGuide guide, std::string& frame);
};
// NOLINTEND(readability-identifier-naming)

}  // namespace lumora
