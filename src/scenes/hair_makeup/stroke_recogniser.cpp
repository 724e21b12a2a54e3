#include "scenes/hair_makeup/stroke_recogniser.h"

#include <algorithm>
#include <array>

namespace lumora {
namespace {

using G = HairGuide;
using T = HairThen;

// The two strokes of "hairStyle2" and of "hairStyle7" may be made in either order; every way
// through is sixteen strokes and two circles.
constexpr std::array kRows{
    HairRow{"hairStyle1", G::Arr1, "hairStyle2", T::Strokes},
    HairRow{"hairStyle2", G::Arr1, "hairStyle3", T::Strokes},
    HairRow{"hairStyle2", G::Arr2, "hairStyle4", T::Strokes},
    HairRow{"hairStyle3", G::Arr2, "hairStyle5", T::Strokes},
    HairRow{"hairStyle4", G::Arr1, "hairStyle5", T::Strokes},
    HairRow{"hairStyle5", G::Arr1, "hairStyle6", T::FirstTurn},
    HairRow{"hairStyle7", G::Arr1, "hairStyle9", T::Strokes},
    HairRow{"hairStyle7", G::Arr2, "hairStyle8", T::Strokes},
    HairRow{"hairStyle8", G::Arr1, "hairStyle10", T::SecondTurn},
    HairRow{"hairStyle9", G::Arr2, "hairStyle10", T::SecondTurn},
    HairRow{"hairStyle11", G::Arr1, "hairStyle12", T::Strokes},
    HairRow{"hairStyle12", G::Arr1, "hairStyle13", T::Strokes},
    HairRow{"hairStyle13", G::Arr1, "hairStyle14", T::Strokes},
    HairRow{"hairStyle14", G::Arr1, "hairStyle15", T::Circle},
    HairRow{"hairStyle15", G::Circle, "hairStyle16", T::Strokes},
    HairRow{"hairStyle16", G::Arr1, "hairStyle17", T::Strokes},
    HairRow{"hairStyle17", G::Arr1, "hairStyle18", T::Strokes},
    HairRow{"hairStyle18", G::Arr1, "hairStyle19", T::Strokes},
    HairRow{"hairStyle19", G::Arr1, "hairStyle20", T::Circle},
    HairRow{"hairStyle20", G::Circle, "hairStyle21", T::Strokes},
    HairRow{"hairStyle21", G::Arr1, "hairStyle22", T::Strokes},
    HairRow{"hairStyle22", G::Arr1, "laugh", T::Finish},
};

constexpr std::array<const char*, StrokeRecogniser::kCirclePoints> kCirclePointNames{
    "hitC1", "hitC2", "hitC3", "hitC4"};

// Marks a guide's markers in stroke order: each needs the ones before it. True when the end was
// reached, which ends the test of this move.
bool mark(const GuideMarkers& in, bool& start, bool& middle, bool& end) {
  if (in.start) start = true;
  if (in.middle && start) middle = true;
  if (in.end && start && middle) {
    end = true;
    return true;
  }
  return false;
}

}  // namespace

const HairRow* hairRow(std::string_view frame, HairGuide guide) {
  for (const HairRow& row : kRows) {
    if (row.from == frame && row.on == guide) return &row;
  }
  return nullptr;
}

void StrokeRecogniser::move(const PointerOver& over) {
  if (isLine) {
    checkHits(over);
  } else if (isCircle) {
    circleMove(over.target);
  }
}

void StrokeRecogniser::checkHits(const PointerOver& over) {
  if (over.arr1 && mark(*over.arr1, h1, h2, h3)) return;
  if (over.arr2) mark(*over.arr2, h4, h5, h6);
}

void StrokeRecogniser::circleMove(const std::string& target) {
  const auto* first = std::find(kCirclePointNames.begin(), kCirclePointNames.end(), target);
  if (!isAssign && first != kCirclePointNames.end()) {
    // The order runs on from the first point touched, round the four cyclically.
    const auto start = first - kCirclePointNames.begin();
    arrC.clear();
    for (int i = 0; i < kCirclePoints; ++i) {
      arrC.emplace_back(kCirclePointNames[(start + i) % kCirclePoints]);
    }
    isAssign = true;
  }
  checkHits1(target);
}

void StrokeRecogniser::checkHits1(const std::string& target) {
  if (!isAssign || target.find("hitC") == std::string::npos) return;
  const auto at = std::find(arrC.begin(), arrC.end(), target);
  const int m = at == arrC.end() ? -1 : static_cast<int>(at - arrC.begin());
  const int reach = m - prevIndex;
  if (reach < 0 || reach > kCountingReach) return;
  ++cirCnt;
  prevIndex = m;
}

std::vector<HairStep> StrokeRecogniser::release(std::string frame) {
  std::vector<HairStep> steps;
  if (isLine) {
    if (h1 || h2 || h3) {
      isLine = false;
      h1 = h2 = h3 = false;
      steps.push_back(take(HairGuide::Arr1, frame));
    }
    if (h4 || h5 || h6) {
      isLine = false;
      h4 = h5 = h6 = false;
      steps.push_back(take(HairGuide::Arr2, frame));
    }
  } else {
    h1 = h2 = h3 = false;
  }
  if (isCircle && isAssign && cirCnt > 0) {
    arrC.clear();
    isCircle = false;
    isAssign = false;
    cirCnt = 0;
    steps.push_back(take(HairGuide::Circle, frame));
  }
  return steps;
}

// `frame` moves on with the row, so that a second stroke of the same release acts on the frame
// the first one led to.
HairStep StrokeRecogniser::take(HairGuide guide, std::string& frame) {
  const HairRow* row = hairRow(frame, guide);
  HairStep step{guide, frame, row};
  if (row == nullptr) return step;
  frame = row->to;
  if (row->then == HairThen::Strokes) isLine = true;
  if (row->then == HairThen::Circle) isCircle = true;
  return step;
}

}  // namespace lumora
