// The ironing's numbers, its set-up, the film's course and the iron picked up.
#include "scenes/fashion/ironing.h"

#include "display/library.h"
#include "shell/look_symbols.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kLevel = 9;
constexpr int kFilmFromFrame = 2;
constexpr int kTapFromFrame = 2;
// Where the tap hand stands so that its drawn fingertip taps the resting iron.
constexpr Point kTapHandAtIron{334.25, 110.7};
constexpr Point kTapHandAway{-300, -300};

constexpr FashionRoomRole kRole{.level = kLevel, .thumbsPraise = "goodWorkSay"};

LevelConstants ironingConstants() {
  LevelConstants c = FashionRoom::frameConstants(kRole);
  // The iron is its only pick-up; a press while it is carried leaves it on the finger.
  c.pickSources = {"estriMc"};
  c.wrongDropFliesBack = false;
  return c;
}

}  // namespace

Step9_Lumora::Step9_Lumora(const Init& init) : FashionRoom(init, ironingConstants(), kRole) {
  clip("tapHand1").gotoAndStop("blank");
}

// The card covers the room with the film standing still until the first action.
void Step9_Lumora::init() {
  FashionRoom::init();
  clip("tutorial").gotoAndStop("normal");
}

void Step9_Lumora::decideFirstAction() {
  endFlag = true;
  isTimeStop9 = true;
  if (endGame) return;
  loopCntH = 0;
  clip("mcScreen").gotoAndPlay(kFilmFromFrame);
}

void Step9_Lumora::ironLoopDone() {
  clip("tutorial").gotoAndPlay("normal");
  playEffects("swishBackSound");
}

void Step9_Lumora::tutZoomOutDone() {
  endFlag = false;
  isTimeStop9 = false;
  clip("tutorial").gotoAndStop("blank");
  nextActionH = "wantPress";
  auto& hand = clip("tapHand1");
  hand.setPosition(kTapHandAtIron.x, kTapHandAtIron.y);
  hand.gotoAndPlay(kTapFromFrame);
  part("estriMc").setMouseEnabled(true);
}

// The template has hidden the iron on its base and put its carried copy on the finger.
void Step9_Lumora::actProp() {
  if (nextActionH != "wantPress") return;
  part("estriMc").setFilters({});
  nextActionH = "moveIron";
  auto& hand = clip("tapHand1");
  hand.setPosition(kTapHandAway.x, kTapHandAway.y);
  hand.gotoAndStop("blank");
}

void Step9_Lumora::shirtAnimDone() {
  part("btnPause").setMouseEnabled(false);
  endFlag = true;
  isTimeStop9 = true;
  startThumbsUp();
}

void registerIroning(Library& library) {
  library.registerClass(Step9_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step9_Lumora>(i); });
  registerLookSymbol(library, {"IroningClothLook", &SharedState::babyDressColor, true});
  registerFashionRoomFrame(library);
  registerIroningActions(library);
}

}  // namespace lumora
