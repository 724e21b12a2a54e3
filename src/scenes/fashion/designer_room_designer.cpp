// The designer's own wish and mood, beside Zorie's: his bubble, his one mood step, and his
// being carried to her side, where he measures her or takes the selfie.
#include <stdexcept>

#include "scenes/fashion/designer_room.h"
#include "scenes/fashion/designer_room_places.h"

namespace lumora {
namespace {

constexpr int kDesignerBubbleDelay = 10;
constexpr int kDesignerMoodStep = 50;

}  // namespace

void Step7_Lumora::requestDesignerWish(const std::string& wish) {
  auto& bubble = clip("bubbleD");
  bubble.setScaleX(1);
  bubble.setScaleY(1);
  bubble.setPosition(atelier::kDesignerBubble.x, atelier::kDesignerBubble.y);
  nextActionD = wish;
  showBubbleD = true;
  isWaitingD = true;
  waitingTimeD = 0;
}

void Step7_Lumora::stepDesignerBubble() {
  auto& bubble = clip("bubbleD");
  if (!showBubbleD || bubble.currentFrame() != 1) return;
  if (++bubbleCntD != kDesignerBubbleDelay) return;
  auto* hint = dynamic_cast<Clip*>(bubble.find("hint"));
  if (hint == nullptr) throw std::logic_error(symbolName() + ": bubbleD has no picture \"hint\"");
  hint->gotoAndStop(nextActionD);
  bubble.gotoAndPlay(2);
  showBubbleD = false;
  bubbleCntD = 0;
}

void Step7_Lumora::actHintD() {
  isWaitingD = false;
  waitingTimeD = 0;
}

// He has one mood step, from "normal" to "tense", silently; after that he stays as he is.
void Step7_Lumora::DesignerReaction() {
  if (currentDes == nullptr) return;
  if (waitingTimeD >= kDesignerMoodStep) {
    if (currentDes->currentLabel() == "normal") currentDes->gotoAndStop("tense");
    waitingTimeD = 0;
  }
  ++waitingTimeD;
}

bool Step7_Lumora::designerWishRests() const {
  return (nextActionD == "wantZorie" || nextActionD == "wantZorie1") &&
         clip("bubbleD").currentLabel() == "canAct";
}

// Lifted in either mood while his bubble rests: his copy follows the finger to his place.
bool Step7_Lumora::liftDesigner() {
  if (!designerWishRests()) return false;
  auto& copy = clip("DDesigner");
  copy.gotoAndStop(1);
  carry(copy);
  auto& designer = clip("designer");
  designer.gotoAndStop("blank");
  designer.setMouseEnabled(false);
  clip("bubbleD").gotoAndStop(1);
  isWaitingD = true;
  waitingTimeD = 0;
  hand1Position("desPlaceLbl");
  part("hitDesPlace").setMouseEnabled(true);
  return true;
}

// At her side he measures her (first visit) or poses for the selfie with her (second); his
// poses there draw her too, so her own symbol shows nothing meanwhile.
void Step7_Lumora::dropDesigner() {
  removeDragObject();
  updateScoreBar();
  part("hitDesPlace").setMouseEnabled(false);
  hand1Position("blank");
  auto& designer = clip("designer");
  designer.setMouseEnabled(true);
  clip("zorie").gotoAndStop("blank");
  if (nextActionD == "wantZorie1") {
    part("mobileMc").setVisible(false);
    designer.gotoAndStop("selfiePose");
  } else {
    designer.gotoAndStop("measurment");
  }
}

}  // namespace lumora
