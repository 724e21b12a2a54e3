// The cutting's numbers, its set-up, the hint at the scissors and the scissors picked up.
#include "scenes/fashion/cutting.h"

#include "display/library.h"
#include "shell/look_symbols.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kLevel = 10;
// The hint hand taps the scissors when they have lain on the table a second after the first
// action (counted from the tick of that action).
constexpr int kHintWait = 25;
constexpr Point kTapHandAtScissors{218, 300};
constexpr Point kTapHandAway{-300, -300};
constexpr int kTapFromFrame = 2;
constexpr int kArrowFromFrame = 2;
constexpr const char* kWantScissors = "scissorClick";

constexpr FashionRoomRole kRole{.level = kLevel, .thumbsPraise = "goodWorkSay"};

LevelConstants cuttingConstants() {
  LevelConstants c = FashionRoom::frameConstants(kRole);
  // The scissors are the only pick-up; a press while they are carried leaves them on the finger.
  c.pickSources = {"scissor"};
  c.wrongDropFliesBack = false;
  c.armedWait = kHintWait;
  return c;
}

}  // namespace

Step10_Lumora::Step10_Lumora(const Init& init) : FashionRoom(init, cuttingConstants(), kRole) {
  for (const char* resting : {"scissorMain", "arrowAnim", "tapHand1"}) {
    clip(resting).gotoAndStop("blank");
  }
}

void Step10_Lumora::init() {
  FashionRoom::init();
  part("scissor").setMouseEnabled(false);
}

void Step10_Lumora::decideFirstAction() {
  part("scissor").setMouseEnabled(true);
  nextActionH = kWantScissors;
  armWait();
}

// The scissors still on the table: the hand shows them, until they are picked up.
void Step10_Lumora::armedWaitDone() {
  if (!part("scissor").visible()) return;
  auto& hand = clip("tapHand1");
  hand.setPosition(kTapHandAtScissors.x, kTapHandAtScissors.y);
  hand.gotoAndPlay(kTapFromFrame);
}

bool Step10_Lumora::pressCase(const std::string& name) {
  if (name != "scissor" || nextActionH != kWantScissors) return false;
  nextActionH.clear();
  attachDragObject();
  return true;
}

// The template has hidden the scissors on the table and put their carried copy on the finger:
// the first cut is armed from the left shoulder.
void Step10_Lumora::actProp() {
  part("btnPause").setMouseEnabled(false);
  auto& first = part("pointOne");
  light(first);
  currentNode = &first;
  isLine = true;
  clip("arrowAnim").gotoAndPlay(kArrowFromFrame);
  isCan = false;
  loopCntH = 0;
  auto& hand = clip("tapHand1");
  hand.setPosition(kTapHandAway.x, kTapHandAway.y);
  hand.gotoAndStop("blank");
}

void Step10_Lumora::light(DisplayObject& point) const { point.setFilters({gf}); }

void Step10_Lumora::unlight(DisplayObject& point) { point.setFilters({}); }

void registerCutting(Library& library) {
  library.registerClass(Step10_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step10_Lumora>(i); });
  for (const char* piece : {"CutFabricDress", "CutFabricLeft", "CutFabricRight"}) {
    registerLookSymbol(library, {piece, &SharedState::babyDressColor, true});
  }
  registerFashionRoomFrame(library);
  registerCuttingActions(library);
}

}  // namespace lumora
