// The hall's first visit, up to the doors: Zorie wants the phone and takes the photographer's
// call; the designer comes in, they greet each other, and he waits in his own bubble to be
// tapped; then he goes and both doors are offered.
#include <stdexcept>

#include "scenes/home_hub/hub.h"
#include "scenes/home_hub/hub_places.h"

namespace lumora {
namespace {

constexpr int kDesignerBubbleDelay = 8;
constexpr int kDesignerMoodStep = 50;  // his one step, to "tense", comes after this long

}  // namespace

void Step2_Lumora::onWishSettled(const std::string& wish) {
  // The phone is not pointed at: the bubble shows it.
  if (wish == "wantMobile") part("phoneMc").setMouseEnabled(true);
}

// Lifting the handset leaves the phone in sight with its cord hanging: the template's pick-up,
// with the source shown at its "taken" frame instead of hidden.
void Step2_Lumora::pickPhone() {
  SceneTemplate::pressCase("phoneMc");
  if (dragObject == nullptr || dragObject->name() != "DphoneMc") return;
  auto& phone = clip("phoneMc");
  phone.setVisible(true);
  phone.nextFrame();
}

void Step2_Lumora::onReturned() {
  if (targetObject == &part("phoneMc")) clip("phoneMc").prevFrame();
}

void Step2_Lumora::beforeReceived(const Receiver& r) {
  if (r.copy == "DphoneMc") part("phoneMc").setMouseEnabled(false);
}

void Step2_Lumora::onReceived(const Receiver& r) {
  if (r.copy != "DphoneMc") return;
  loopCntH = 0;
  playEffects("selScreenSound");
}

void Step2_Lumora::talkMobileDone() {
  auto& phone = clip("phoneMc");
  phone.setMouseEnabled(false);
  phone.gotoAndStop(1);
  clip("zorie").gotoAndStop("waitingAnim");
  armWait();
}

void Step2_Lumora::armedWaitDone() {
  clip("uncle").gotoAndStop("comeIn");
  playEffects("appaearSound");
}

void Step2_Lumora::comeInDone() {
  clip("zorie").gotoAndStop("hiSay");
  clip("uncle").gotoAndStop("lookAtZorie");
}

void Step2_Lumora::hiSayZorieDone() {
  clip("zorie").gotoAndStop("lookAtUncle");
  clip("uncle").gotoAndStop("hiSay");
}

void Step2_Lumora::hiSayDone() {
  clip("zorie").gotoAndStop("okSay");
  clip("uncle").gotoAndStop("lookAtZorie");
}

// The greeting over, the designer asks to be tapped.
void Step2_Lumora::okSayDone() {
  clip("zorie").gotoAndStop("normal");
  auto& uncle = clip("uncle");
  uncle.gotoAndStop("normal");
  uncle.setMouseEnabled(true);
  uncle.setMouseChildren(false);
  auto& bubble = clip("bubbleD");
  bubble.setScaleX(1);
  bubble.setScaleY(1);
  bubble.setPosition(hub::kDesignerBubble.x, hub::kDesignerBubble.y);
  nextActionD = "clickUncle";
  showBubbleD = true;
  isWaitingD = true;
  waitingTimeD = 0;
}

Clip& Step2_Lumora::designerWish() const {
  auto* hint = dynamic_cast<Clip*>(clip("bubbleD").find("hint"));
  if (hint == nullptr) throw std::logic_error(symbolName() + ": bubbleD has no picture \"hint\"");
  return *hint;
}

// The designer's bubble delay, as Zorie's but shorter.
void Step2_Lumora::stepDesignerBubble() {
  auto& bubble = clip("bubbleD");
  if (!showBubbleD || nextActionD.empty() || bubble.currentFrame() != 1) return;
  if (++bubbleCntD != kDesignerBubbleDelay) return;
  designerWish().gotoAndStop(nextActionD);
  bubble.gotoAndPlay(2);
  showBubbleD = false;
  bubbleCntD = 0;
}

void Step2_Lumora::actHintD() {
  isWaitingD = false;
  waitingTimeD = 0;
}

// He has one mood step: from "normal" to "tense", silently; after that he stays as he is.
void Step2_Lumora::DesignerReaction() {
  if (currentDes == nullptr) return;
  if (waitingTimeD >= kDesignerMoodStep) {
    if (currentDes->currentLabel() == "normal") currentDes->gotoAndStop("tense");
    waitingTimeD = 0;
  }
  ++waitingTimeD;
}

// Tapped while his bubble rests, in either mood: a right action, and he goes.
bool Step2_Lumora::tapDesigner() {
  if (nextActionD != "clickUncle" || clip("bubbleD").currentLabel() != "canAct") return false;
  isWaitingD = true;
  waitingTimeD = 0;
  meetWish();
  clip("bubbleD").gotoAndStop(1);
  clip("uncle").gotoAndStop("goOut");
  playEffects("appaearSound");
  return true;
}

void Step2_Lumora::goOutDone() {
  clip("uncle").gotoAndStop("blank");
  offerDoor("makeUpDoor");
  offerDoor("fashionDoor");
  hand1Position("bothHandLbl");
  playEffects("highlighSound");
}

}  // namespace lumora
