// The studio's three lamps: each scores at its first switch-on in a game, and the last of the
// three switched on for the first time in a visit offers the props box.
#include <array>

#include "scenes/studio/studio.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kOn = 2;
constexpr int kOff = 1;

struct Lamp {
  const char* symbol;
  bool SharedState::*everOn;  // switched on once in this game
  bool Step13_Lumora::*onThisVisit;
};

constexpr std::array<Lamp, 3> kLamps{{
    {"lamp1Mc", &SharedState::isGlobalLamp1, &Step13_Lumora::isLamp1},
    {"lamp2Mc", &SharedState::isGlobalLamp2, &Step13_Lumora::isLamp2},
    {"lamp3Mc", &SharedState::isGlobalLamp3, &Step13_Lumora::isLamp3},
}};

}  // namespace

// A lamp that is on goes off without a sound; one that is off (or waiting) comes on.
void Step13_Lumora::pressLamp(int lamp) {
  const Lamp& l = kLamps.at(static_cast<std::size_t>(lamp - 1));
  auto& symbol = clip(l.symbol);
  if (symbol.currentFrame() == kOn) {
    symbol.gotoAndStop(kOff);
    return;
  }
  playEffects("switchSound");
  SharedState& s = state();
  if (!(s.*l.everOn)) {
    s.*l.everOn = true;
    scoreStep();
  }
  if (!(this->*l.onThisVisit)) {
    this->*l.onThisVisit = true;
    if (isLamp1 && isLamp2 && isLamp3) allLampsOn();
  }
  symbol.gotoAndStop(kOn);
}

// The set is lit: the box is offered, its hint hand shown the first time in a game.
void Step13_Lumora::allLampsOn() {
  part("prosBox").setMouseEnabled(true);
  nextActionH = "boxOpen";
  SharedState& s = state();
  if (!s.isGlobalHand) {
    s.isGlobalHand = true;
    clip("tapHand2").gotoAndPlay(2);
  }
  playEffects("shakeSoundStop");
}

}  // namespace lumora
