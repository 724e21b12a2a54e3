// The stroke and circle recogniser on its own: drags written as scripts of moves and releases,
// and the hair frames that they lead to.
#include "scenes/hair_makeup/stroke_recogniser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace lumora::test {
namespace {

// Plays `script` from hair frame `frame`. Tokens, one per pointer event with the button held:
// "A1" to "A3" a move over that marker of arr1, "B1" to "B3" of arr2 (joined by '+' when the
// pointer is in several at once), "C1" to "C4" a move onto that circle point, "-" a move over
// nothing, "up" a release. A marker of a guide that the frame lacks is never under the pointer.
// Gives the frame each step led to ("=" for a step without a row), space-separated.
std::string play(StrokeRecogniser& r, std::string frame, const std::string& script) {
  std::istringstream in(script);
  std::string token;
  std::string trail;
  while (in >> token) {
    if (token == "up") {
      for (const HairStep& s : r.release(frame)) {
        if (s.row != nullptr) frame = s.row->to;
        trail += (trail.empty() ? "" : " ") + (s.row != nullptr ? frame : std::string("="));
      }
      continue;
    }
    PointerOver over;
    if (hairRow(frame, HairGuide::Arr1) != nullptr) over.arr1 = GuideMarkers{};
    if (hairRow(frame, HairGuide::Arr2) != nullptr) over.arr2 = GuideMarkers{};
    std::istringstream parts(token);
    std::string part;
    while (std::getline(parts, part, '+')) {
      if (part[0] == 'C') over.target = "hitC" + part.substr(1);
      auto& guide = part[0] == 'A' ? over.arr1 : over.arr2;
      if ((part[0] != 'A' && part[0] != 'B') || !guide) continue;
      (part[1] == '1' ? guide->start : part[1] == '2' ? guide->middle : guide->end) = true;
    }
    r.move(over);
  }
  return trail;
}

struct Case {
  const char* what;
  const char* frame;
  const char* script;
  const char* trail;
  bool strokes = true;  // the strokes are armed at the start, else the circle
  int prevIndex = 0;    // the last counted circle position carried from the first circle
};

class StrokeTable : public ::testing::TestWithParam<Case> {};

TEST_P(StrokeTable, LeadsToTheFramesOfTheTable) {
  const Case& c = GetParam();
  StrokeRecogniser r;
  if (c.strokes) {
    r.armStrokes();
  } else {
    r.isCircle = true;
  }
  r.prevIndex = c.prevIndex;
  EXPECT_EQ(play(r, c.frame, c.script), c.trail) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Drags, StrokeTable,
    ::testing::Values(
        Case{"the first marker alone takes the stroke", "hairStyle1", "A1 up", "hairStyle2"},
        Case{"marks last from move to move", "hairStyle1", "A1 - - up", "hairStyle2"},
        Case{"the whole stroke", "hairStyle1", "A1 A2 A3 up", "hairStyle2"},
        Case{"later markers without the first take nothing, and it stays armed", "hairStyle1",
             "A2 A3 up A1 up", "hairStyle2"},
        Case{"the second guide alone", "hairStyle2", "B1 up", "hairStyle4"},
        Case{"one drag over both first markers takes both, on frame 2", "hairStyle2", "A1 B1 up",
             "hairStyle3 hairStyle5"},
        Case{"one drag over both on frame 7 ends at the second turn", "hairStyle7", "B1 A1 up",
             "hairStyle9 hairStyle10"},
        Case{"reaching arr1's end skips arr2 on that move", "hairStyle2", "A1 A2 A3+B1 up",
             "hairStyle3"},
        Case{"short of arr1's end, arr2 is tested on the same move", "hairStyle2", "A1 A2+B1 up",
             "hairStyle3 hairStyle5"},
        Case{"a turn disarms: the next drag takes nothing", "hairStyle5", "A1 up A1 up",
             "hairStyle6"},
        Case{"the stroke before a circle arms it, not the strokes", "hairStyle14",
             "A1 up A1 up C2 up", "hairStyle15 hairStyle16"},
        Case{"the last stroke finishes and disarms", "hairStyle22", "A1 up A1 up", "laugh"},
        Case{"first circle: any one point and a release", "hairStyle15", "C3 up", "hairStyle16",
             false},
        Case{"a release without a move counts nothing", "hairStyle15", "up", "", false},
        Case{"a move over no point counts nothing", "hairStyle15", "- up", "", false},
        Case{"after a circle the strokes are armed", "hairStyle15", "C1 up A1 up",
             "hairStyle16 hairStyle17", false},
        Case{"second circle: its first point alone is behind the carried position", "hairStyle20",
             "C1 up", "", false, 2},
        Case{"second circle: the point at the carried position completes it", "hairStyle20",
             "C1 C3 up", "hairStyle21", false, 2},
        Case{"a release with nothing counted keeps the order of the first point", "hairStyle20",
             "C1 up C4 up", "hairStyle21", false, 2},
        Case{"second circle after a last position of 3 needs the point before its start",
             "hairStyle20", "C1 C2 C3 up C4 up", "hairStyle21", false, 3}));

TEST(StrokeRecogniser, ACircleCountsTheSamePointTheNextOrTheOneAfterNotBackNorThreeOn) {
  StrokeRecogniser r;
  r.isCircle = true;
  play(r, "hairStyle15", "C1 C2 C2 C4 C3");  // positions 0, 1, 1, 3, 2
  EXPECT_EQ(r.cirCnt, 4) << "3 counts from 1, but 2 is back from 3";
  EXPECT_EQ(r.prevIndex, 3);
  StrokeRecogniser far;
  far.isCircle = true;
  play(far, "hairStyle15", "C1 C4");
  EXPECT_EQ(far.cirCnt, 1) << "three points on does not count";
  EXPECT_EQ(far.arrC, (std::vector<std::string>{"hitC1", "hitC2", "hitC3", "hitC4"}));
}

TEST(StrokeRecogniser, TheOrderRunsOnCyclicallyFromTheFirstPointTouched) {
  StrokeRecogniser r;
  r.isCircle = true;
  play(r, "hairStyle15", "- C3 C1");
  EXPECT_EQ(r.arrC, (std::vector<std::string>{"hitC3", "hitC4", "hitC1", "hitC2"}));
  EXPECT_TRUE(r.isAssign);
}

TEST(StrokeRecogniser, WhileNothingIsArmedDragsChangeNothing) {
  StrokeRecogniser r;
  EXPECT_EQ(play(r, "hairStyle1", "A1 A2 A3 up C1 up"), "");
  EXPECT_FALSE(r.h1 || r.isAssign);
}

// Either order at frames 2 and 7, each stroke in its own drag, the turns arming the strokes as
// the room does: always sixteen strokes and two circles.
TEST(StrokeRecogniser, EveryWayThroughIsEighteenStepsToTheFinish) {
  for (const bool arr1First : {true, false}) {
    StrokeRecogniser r;
    r.armStrokes();
    const char* two = arr1First ? "A1 up B1 up" : "B1 up A1 up";
    std::string trail = play(r, "hairStyle1", std::string("A1 up ") + two + " A1 up A1 up");
    r.armStrokes();  // the ribbon
    trail += " " + play(r, "hairStyle7", std::string(two) + " A1 up B1 up");
    r.armStrokes();  // the second turn
    trail += " " + play(r, "hairStyle11", "A1 up A1 up A1 up A1 up C1 up");
    trail += " " + play(r, "hairStyle16", "A1 up A1 up A1 up A1 up C1 C2 C3 C4 up");
    trail += " " + play(r, "hairStyle21", "A1 up A1 up");
    std::istringstream steps(trail);
    int count = 0;
    for (std::string s; steps >> s;) ++count;
    EXPECT_EQ(count, 18) << trail;
    EXPECT_TRUE(trail.ends_with("hairStyle22 laugh")) << trail;
  }
}

}  // namespace
}  // namespace lumora::test
