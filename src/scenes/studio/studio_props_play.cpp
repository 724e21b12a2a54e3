// The props: one picked from the menu and carried to Zorie, the soap bubbles tapped, her play
// with the prop and the pose she keeps, the menu offering every prop but the one she holds, and
// the shake hint over the offered buttons.
#include <algorithm>

#include "display/device.h"
#include "display/runtime.h"
#include "scenes/studio/studio.h"
#include "scenes/studio/studio_props.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kPoseHold = 15;  // ticks that a holding play rests on its pose

// One of `n` with equal chances.
std::size_t oneOf(Runtime& runtime, std::size_t n) {
  const auto i = static_cast<std::size_t>(runtime.device().random() * static_cast<double>(n));
  return std::min(i, n - 1);
}

}  // namespace

Clip* Step13_Lumora::menuButton(const std::string& name) const {
  if (std::find(kPropButtons.begin(), kPropButtons.end(), name) == kPropButtons.end()) {
    return nullptr;
  }
  return dynamic_cast<Clip*>(clip("props").find(name));
}

// The copy is named by the button's offered label, read before the button shows itself taken.
void Step13_Lumora::pickUp(Clip& button) {
  playEffects("click");
  resetShakeFunction();
  const std::string copyName = button.currentLabel();
  button.gotoAndStop("blank");
  auto& copy = clip(copyName);
  copy.gotoAndStop(1);
  carry(copy);
  stopMoodClock();
}

// Only a press within Zorie's box gives the prop; anywhere else it stays on the pointer.
void Step13_Lumora::onBabyClick() {
  if (dragObject == nullptr) return;
  const StudioProp* prop = propWithCopy(dragObject->name());
  if (prop == nullptr || !part("zorie").hitTestPoint(runtime().stage().pointer(), false)) return;
  give(*prop);
}

void Step13_Lumora::give(const StudioProp& prop) {
  resetMenu();
  if (!(this->*prop.scored)) {
    this->*prop.scored = true;
    scoreStep();
  }
  state().*prop.held = true;
  removeDragObject();
  stopMoodClock();
  hand1Position("blank");
  propsCnt = 0;
  isCommonPose = false;
  loopCntH = 0;
  isCan = false;
  clip("zorie").gotoAndStop(prop.play);
  if (&prop == &studioProp(kPinwheel)) playEffects("supriseSound");
  showCloseHint();
}

// The bubbles are a tap: they rise round her, and after a short wait she pops them.
void Step13_Lumora::tapBubbles() {
  showCloseHint();
  resetShakeFunction();
  propsCnt = 0;
  isCommonPose = false;
  loopCntH = 0;
  isCan = false;
  resetMenu();
  const StudioProp& bubbles = studioProp(kBubbles);
  if (!(this->*bubbles.scored)) {
    this->*bubbles.scored = true;
    scoreStep();
  }
  state().*bubbles.held = true;
  clip("frogBubble").gotoAndStop("bubbleAnim");
  playEffects("bubbleSound");
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  stopMoodClock();
  hand1Position("blank");
  clip("zorie").gotoAndStop("normal");
  armWait();
}

// The hand that asks for the box to be closed, once a prop has been given.
void Step13_Lumora::showCloseHint() {
  auto& hand = clip("tapHand1");
  if (hand.currentLabel() == "blank") hand.gotoAndPlay(2);
}

void Step13_Lumora::armedWaitDone() { clip("zorie").gotoAndStop(studioProp(kBubbles).play); }

// Before a new prop is set: no flag, every button offered but the one pressed last, the bubbles
// gone and every prop's sound stopped. The box may be closed from now on.
void Step13_Lumora::resetMenu() {
  part("prosBox").setMouseEnabled(true);
  SharedState& s = state();
  for (const StudioProp& p : studioProps()) s.*p.held = false;
  for (const char* name : kPropButtons) {
    if (Clip* button = menuButton(name)) button->gotoAndStop(1);
  }
  if (mcProp != nullptr) mcProp->gotoAndStop(2);
  clip("frogBubble").gotoAndStop("blank");
  playEffects("trumpateSoundStop");
  if (auto* sc = sound()) {
    using S = SoundController_Lumora;
    for (int id : {S::SOUND_ZORIENEWLAUGH, S::SOUND_SUPRISEONE, S::SOUND_TOYSQ, S::SOUND_BUBBLELOOP,
                   S::SOUND_LAUGH, S::SOUND_VIOLINE, S::SOUND_VIOLINELOOP}) {
      sc->stopSound(id);
    }
  }
}

// ---- Her play ----

void Step13_Lumora::countPoseHold() {
  if (++propsCnt < kPoseHold) return;
  propsCnt = 0;
  if (auto* baby = dynamic_cast<Clip*>(clip("zorie").find("baby"))) baby->gotoAndPlay("midPose");
  loopCntH = 0;
  isCommonPose = false;
  isCan = false;
}

void Step13_Lumora::propPlayDone(const StudioProp& prop) {
  propsCnt = 0;
  clip("zorie").gotoAndStop(prop.rest);
  setShakeFunction();
}

void Step13_Lumora::pompomAnimDone() { propPlayDone(studioProp(kTrumpet)); }
void Step13_Lumora::vallienAnimDone() { propPlayDone(studioProp(kViolin)); }
void Step13_Lumora::baloonAnimDone() { propPlayDone(studioProp(kBalloon)); }
void Step13_Lumora::hatAnimDone() { propPlayDone(studioProp(kCap)); }
void Step13_Lumora::umbrellaAnimDone() { propPlayDone(studioProp(kUmbrella)); }
void Step13_Lumora::frameAnimDone() { propPlayDone(studioProp(kFrame)); }
void Step13_Lumora::dollAnimDone() { propPlayDone(studioProp(kTeddy)); }
void Step13_Lumora::wheelAnimDone() { propPlayDone(studioProp(kPinwheel)); }
void Step13_Lumora::bubbleBrustAnimDone() { propPlayDone(studioProp(kBubbles)); }

// ---- The shake hint ----

// One of the nine buttons drawn; only an offered one in the open menu jitters.
void Step13_Lumora::shakeEffect() {
  const char* drawn = kPropButtons.at(oneOf(runtime(), kPropButtons.size()));
  if (!menuOpen()) return;
  Clip* button = menuButton(drawn);
  if (button == nullptr || button->currentLabel() == "blank") return;
  buttonJitter.start(*this, *button);
}

void Step13_Lumora::resetShakeFunction() {
  stopShakeHint();
  buttonJitter.stop(Jitter::Leave::AtRest);
}

}  // namespace lumora
