// The eight cuts round the dress: the press on the glowing start point, the release that makes
// the cut, the end of each cut's stretch that arms the next, and the outline fading at the end.
#include <array>
#include <stdexcept>
#include <string>

#include "display/runtime.h"
#include "scenes/fashion/cutting.h"

namespace lumora {
namespace {

using Room = Step10_Lumora;

constexpr int kChainLinks = 6;  // the longest chain: start point, four steps, end point
constexpr int kFirstCutFrom = 2;
constexpr double kFadeSeconds = 1;

// One cut: from its start point over the steps of its group to its end point. The scissors and
// the cloth play its stretch together, from `from` (the first from frame 2) to a stop of their
// own.
struct Cut {
  const char* start;
  const char* steps;  // the group of hit areas between the points
  int stepCount;
  const char* end;
  const char* from;
  bool Room::*armed;
};

constexpr std::array<Cut, Room::kCuts> kCutsInOrder{{
    {"pointOne", "arrHit1", 3, "pointTwo", nullptr, nullptr},
    {"pointTwo", "arrHit2", 2, "pointThree", "isSecCutLbl", &Room::isSecCut},
    {"pointThree", "arrHit3", 1, "pointFour", "isThirdCutLbl", &Room::isThirdCut},
    {"pointFour", "arrHit4", 4, "pointFive", "isFourthCutLbl", &Room::isFourthCut},
    {"pointFive", "arrHit5", 1, "pointSix", "isFifthCutLbl", &Room::isFifthCut},
    {"pointSix", "arrHit6", 2, "pointSeven", "isSixCutLbl", &Room::isSixCut},
    {"pointSeven", "arrHit7", 3, "pointEight", "isSevenCutLbl", &Room::isSevenCut},
    {"pointEight", "arrHit8", 4, "pointOne", "isEightCutLbl", &Room::isEightCut},
}};

constexpr std::array<bool Room::*, kChainLinks> kChain{&Room::h1, &Room::h2, &Room::h3,
                                                       &Room::h4, &Room::h5, &Room::h6};

constexpr int linksOf(const Cut& cut) { return cut.stepCount + 2; }

}  // namespace

int Step10_Lumora::armedCut() const {
  for (int cut = 1; cut < kCuts; ++cut) {
    if (this->*kCutsInOrder[cut].armed) return cut;
  }
  return 0;
}

bool Step10_Lumora::chainStarted() const {
  for (auto link : kChain) {
    if (this->*link) return true;
  }
  return false;
}

void Step10_Lumora::clearChain() {
  for (auto link : kChain) this->*link = false;
}

// The first thing a press does while a cut is armed: it is tested against the cut's chain by
// boxes. Each link counts only when every earlier one has, so the chain can be completed only
// from the start point; the release then makes the cut however far the chain got.
void Step10_Lumora::onDown(const Event& e) {
  if (isLine) checkHits(runtime().stage().pointer());
  FashionRoom::onDown(e);
}

void Step10_Lumora::checkHits(Point at) {
  const Cut& cut = kCutsInOrder[armedCut()];
  const int last = linksOf(cut) - 1;
  auto& start = part(cut.start);
  auto& end = part(cut.end);
  if (start.hitTestPoint(at, false)) {
    h1 = true;
    unlight(start);
    light(end);
    currentNextNode = &end;
  }
  auto* steps = dynamic_cast<Container*>(&part(cut.steps));
  if (steps == nullptr) throw std::logic_error(std::string(cut.steps) + " holds no hit areas");
  for (int link = 1; link < last; ++link) {
    const std::string name = "hitA" + std::to_string(link);
    DisplayObject* area = steps->find(name);
    if (area == nullptr) throw std::logic_error(std::string(cut.steps) + " has no " + name);
    if (this->*kChain[link - 1] && area->hitTestPoint(at, false)) this->*kChain[link] = true;
  }
  if (this->*kChain[last - 1] && end.hitTestPoint(at, false)) this->*kChain[last] = true;
}

void Step10_Lumora::onUp(const Event& e) {
  FashionRoom::onUp(e);
  if (isLine && chainStarted()) makeCut(armedCut());
}

void Step10_Lumora::makeCut(int cut) {
  const Cut& c = kCutsInOrder[cut];
  isLine = false;
  clearChain();
  removeDragObject();
  updateScoreBar();
  unlight(part(c.end));
  part(c.start).setVisible(false);
  for (const char* played : {"scissorMain", "clothMc"}) {
    if (c.from == nullptr) {
      clip(played).gotoAndPlay(kFirstCutFrom);
    } else {
      clip(played).gotoAndPlay(c.from);
    }
  }
  if (cut == 0) clip("arrowAnim").gotoAndStop("blank");
  if (c.armed != nullptr) this->*c.armed = false;
  if (cut == kCuts - 1) {
    currentNode = nullptr;
    currentNextNode = nullptr;
  }
  playEffects("scissorCloth");
}

void Step10_Lumora::scissorCutAnimDone() {
  playEffects("scissorClothStop");
  ++cuttingCount;
  if (cuttingCount >= kCuts) {
    cuttingDone();
    return;
  }
  armCut(cuttingCount);
  carry(part("Dscissor"));
}

void Step10_Lumora::armCut(int cut) {
  const Cut& c = kCutsInOrder[cut];
  auto& start = part(c.start);
  auto& end = part(c.end);
  light(start);
  currentNode = &start;
  currentNextNode = &end;
  // The last cut ends where the first began: its end point comes back, unlit.
  if (cut == kCuts - 1) end.setVisible(true);
  this->*c.armed = true;
  isLine = true;
}

// The dress lies free: no point is left, the clock stops for good, the scissors lie on the
// table again (no more to pick up) and the chalk outline fades before the thumbs-up.
void Step10_Lumora::cuttingDone() {
  part("pointOne").setVisible(false);
  part("pointEight").setVisible(false);
  endFlag = true;
  isTimeStop10 = true;
  auto& scissors = part("scissor");
  scissors.setVisible(true);
  scissors.setMouseEnabled(false);
  auto fade = runtime().tweens().make(part("cuttingDress").self(), TweenProperty::Alpha, 1, 0,
                                      kFadeSeconds, TweenEase::RegularOut);
  // The fade belongs to the runtime, so it holds the room weakly: a room dropped meanwhile is
  // not kept, nor called.
  const std::weak_ptr<DisplayObject> room = self();
  fade->setFinish([room] {
    if (const DisplayPtr held = room.lock()) static_cast<Room&>(*held).finishMyAlphaTween();
  });
  fade->start();
  playEffects("swishBackSound");
}

void Step10_Lumora::finishMyAlphaTween() {
  if (root() == nullptr || endGame) return;  // handed over or timed out meanwhile
  startThumbsUp();
}

}  // namespace lumora
