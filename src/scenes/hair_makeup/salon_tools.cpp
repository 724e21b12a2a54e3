// The stylist's work: the ponytail opened with a tap, the spray, the comb, the scissors and the
// conditioner given to her, the tangles brushed out, and the styling at a tap.
#include "scenes/hair_makeup/salon.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kPatches = 4;
constexpr int kBrushStep = 2;  // frames a tangle and the brushing bar go on per stroke
// The brushing hint floats over Zorie's head while the brush is carried.
constexpr Point kBrushHintAt{521.9, 98};
constexpr int kBrushHintFrame = 10;

std::string patch(int i) { return "patch" + std::to_string(i); }
std::string patchArea(int i) { return "hitPatch" + std::to_string(i); }

}  // namespace

bool Step3_Lumora::roomPress(const std::string& name) {
  if (name == "hitPonyPlace" && nextActionH == "wantOpenPony") {
    openPony();
    return true;
  }
  if (name == "hitHairstylist" && nextActionH == "hStylistDesign") {
    styleHair();
    return true;
  }
  return false;
}

void Step3_Lumora::openPony() {
  rightAction("hitPonyPlace");
  state().babyHair = "ponyOpen";
  zorieTo("normal");
  showHair();
  offerTool("btnSprayBtl");
}

// The stylist takes her tools where she stands, each under its wish.
void Step3_Lumora::roomDrop() {
  const std::string carried = dragObject->name();
  const auto given = [&](const char* copy, const char* wish) {
    return carried == copy && nextActionH == wish && pressedWithin("hitHairstylist");
  };
  if (given("DsprayBottle", "wantSprayBottl")) {
    rightAction("hitHairstylist");
    stylistWorks("spryAnim");
  } else if (given("DComb", "wantComb")) {
    rightAction("hitHairstylist");
    stylistTo("ExpNormalComb");
    offerTool("btnScissor");  // at once: combing has no end to wait for
  } else if (given("Dscissor", "wantScissor")) {
    rightAction("hitHairstylist");
    stylistWorks("hairCutAnim");
  } else if (given("Dshampoo", "wantConditioner")) {
    rightAction("hitHairstylist");
    stylistWorks("holdSpryAnim");
    playEffects("sprayLong");
  }
}

void Step3_Lumora::stylistWorks(const std::string& label) {
  zorieTo("blank");
  part("bacsideCar").setVisible(false);
  stylistTo(label);
}

void Step3_Lumora::stylistDone() {
  part("bacsideCar").setVisible(true);
  stylistTo("normal");
}

void Step3_Lumora::spryAnimDone() {
  playEffects("activitySound");
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_SPARYDES);
  clip("btnSprayBtl").gotoAndStop("done");
  state().babyHair = "wetPony";
  zorieTo("normal");
  showHair();
  stylistDone();
  offerTool("btnComb");
}

void Step3_Lumora::hairCutAnimDone() {
  loopCntH = 0;
  playEffects("activitySound");
  clip("btnComb").gotoAndStop("done");
  clip("btnScissor").gotoAndStop("done");
  zorieTo("hairStatic");
  stylistDone();
  part("allHair").setVisible(true);
  offerTool("btnBrush");
}

// The brush taken: the stylist watches, and the bubble over Zorie shows how to brush.
void Step3_Lumora::onToolTaken(const SalonTool& tool) {
  if (tool.copy != "Dbrush") return;
  stylistTo("lookAtZorie");
  part("taskBar").setVisible(true);
  nextActionH = "moveBrushOn";
  auto& bubble = clip("bubbleH");
  bubble.gotoAndStop(kBrushHintFrame);
  bubble.setPosition(kBrushHintAt.x, kBrushHintAt.y);
  if (auto* hint = dynamic_cast<Clip*>(bubble.find("hint"))) hint->gotoAndStop("brusMoving");
}

// Brushing needs no press: every move of the carried brush over an unfinished tangle smooths it.
void Step3_Lumora::onMove(const Event& e) {
  SalonRoom::onMove(e);
  if (dragObject == nullptr || dragObject->name() != "Dbrush" || nextActionH != "moveBrushOn" ||
      e.target == nullptr) {
    return;
  }
  brushOver(e.target->name());
}

void Step3_Lumora::brushOver(const std::string& area) {
  for (int i = 1; i <= kPatches; ++i) {
    if (area != patchArea(i)) continue;
    auto& tangle = clip(patch(i));
    if (tangle.currentLabel() == "endLbl") return;
    tangle.gotoAndStop(tangle.currentFrame() + kBrushStep);
    auto& bar = clip("taskBar");
    bar.gotoAndStop(bar.currentFrame() + kBrushStep);
    for (int j = 1; j <= kPatches; ++j) {
      if (clip(patch(j)).currentLabel() != "endLbl") return;
    }
    brushingDone();
    return;
  }
}

void Step3_Lumora::brushingDone() {
  rightAction(patchArea(1));
  playEffects("activitySound");
  for (int i = 1; i <= kPatches; ++i) part(patchArea(i)).setMouseEnabled(false);
  clip("taskBar").gotoAndPlay("fireDone");
  clip("btnBrush").gotoAndStop("done");
  stylistTo("normal");
  state().babyHair = "ponyOpen";
  zorieTo("normal");
  showHair();
  isBarActive = true;
}

void Step3_Lumora::holdSpryAnimDone() {
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_SPARYLONG);
  clip("btnShampoo").gotoAndStop("done");
  zorieTo("normal");
  stylistDone();
  hand1Position("sprayLbl");
  part("hitHairstylist").setMouseEnabled(true);
  nextActionH = "hStylistDesign";
  playEffects("activitySound");
}

void Step3_Lumora::styleHair() {
  rightAction("hitHairstylist");
  stylistWorks("hairDesignAnim");
}

void Step3_Lumora::hairDesignAnimDone() {
  state().babyHair = "styleHair";
  part("bacsideCar").setVisible(true);
  stylistTo("happy");
  playEffects("ladyLaugh");
  celebrate("laugh");
}

}  // namespace lumora
