// The atelier's numbers, its set-up by visit, its first action, its presses and drops, the
// back view's moods and where its own steps stand in the frame tick.
#include "scenes/fashion/designer_room.h"

#include "display/library.h"
#include "display/runtime.h"
#include "scenes/fashion/designer_room_places.h"
#include "scenes/template/wish_bubble.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kLevel = 7;
constexpr int kFirstActionDelay = 10;

LevelConstants designerRoomConstants() {
  LevelConstants c = FashionRoom::frameConstants({.level = kLevel});
  c.firstWishDelay = kFirstActionDelay;
  // A press that misses the place leaves the copy on the finger.
  c.wrongDropFliesBack = false;
  c.blankList = {"zorie1"};
  c.dropPlaces = {"hitZorie1Place", "hitZoriePlace", "hitDesPlace", "hitClothRack"};
  return c;
}

bool secondVisitOf(const Clip::Init& init) {
  return init.runtime->service<SharedState>()->isFashionScreen;
}

void takesPressesAsAWhole(Clip& c) {
  c.setMouseEnabled(true);
  c.setMouseChildren(false);
}

}  // namespace

Step7_Lumora::Step7_Lumora(const Init& init)
    : FashionRoom(init, designerRoomConstants(), {.level = kLevel}),
      secondVisit_(secondVisitOf(init)) {
  takesPressesAsAWhole(clip("zorie"));
  clip("zoomMobile").gotoAndStop("blank");
  clip("flashMobile").gotoAndStop("blank");
  part("plate").setVisible(false);
  if (!secondVisit_) {
    part("num1").setVisible(false);
    part("num2").setVisible(false);
  }
}

void Step7_Lumora::init() {
  FashionRoom::init();
  currentDes = &clip("designer");
}

void Step7_Lumora::decideFirstAction() {
  clip("zorie").gotoAndStop("lookAtDes");
  clip("designer").gotoAndStop(state().isFashionScreen ? "lookAwsome" : "whichDress");
}

bool Step7_Lumora::wishRests(const char* wish) const {
  return nextActionH == wish && clip("bubbleH").currentLabel() == "canAct";
}

// Only the rack's wish points the hint hand when its bubble rests: the others show their place
// in the bubble, and the hand points at it once she is lifted.
void Step7_Lumora::onWishSettled(const std::string& wish) {
  if (wish != "wantClothScreen") return;
  hand1Position("colthRackLbl");
  part("hitClothRack").setMouseEnabled(true);
}

bool Step7_Lumora::pressCase(const std::string& name) {
  if (name == "zorie" && nextActionH == "wantBack") {
    return liftZorie(name, "hitZorie1Place", "zorie1PlaceLbl");
  }
  if (name == "zorie1" && nextActionH == "wantFront") {
    return liftZorie(name, "hitZoriePlace", "zoriePlaceLbl");
  }
  if (name == "designer") return liftDesigner();
  if (name == "hitClothRack") return tapRack();
  if (name == "camBtn") return tapShutter();
  return false;
}

// Carried, Zorie is put down only within the place of her wish.
void Step7_Lumora::checkAct() {
  if (dragObject == nullptr) return;
  if (nextActionH == "wantBack") dropZorie("hitZorie1Place", "zorie1");
  if (nextActionH == "wantFront") dropZorie("hitZoriePlace", "zorie");
}

void Step7_Lumora::dropZorie(const std::string& place, const std::string& nextView) {
  if (!part(place).hitTestPoint(runtime().stage().pointer(), false)) return;
  removeDragObject();
  updateScoreBar();
  part(place).setMouseEnabled(false);
  hand1Position("blank");
  currentZorie = &clip(nextView);
  currentZorie->setMouseEnabled(true);
  if (nextView == "zorie1") {
    loopCntH = 0;
    currentZorie->gotoAndStop("searchingAnimPre");
    return;
  }
  // Facing front again: the designer comes forward to talk of measuring.
  takesPressesAsAWhole(clip("zorie"));
  clip("zorie").gotoAndStop("normal");
  takesPressesAsAWhole(clip("designer"));
  clip("designer").gotoAndStop("measurTalk");
}

// The designer carried: put down only within his place beside her, for either of his wishes.
void Step7_Lumora::onBabyClick() {
  if (dragObject == nullptr || dragObject->name() != "DDesigner") return;
  if (!part("hitDesPlace").hitTestPoint(runtime().stage().pointer(), false)) return;
  dropDesigner();
}

// The celebrations: her clapping after the measuring, her laugh after the selfie.
bool Step7_Lumora::celebrationEnded() {
  const std::string shown = clip("zorie").currentLabel();
  if (shown != "clap" && shown != "laugh1") return false;
  playEffects("stopLaugh");
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_CLAP);
  if (shown == "clap") {
    clip("zorie").gotoAndStop("normal");
    requestWish("wantClothScreen", atelier::kOverMannequin);
    return true;
  }
  state().isFashionScreen = true;
  nextActionH = "";
  hand1Position("blank");
  jumpTo(2);
  return true;
}

// The back view's moods are its own labels; the front view's are the template's.
MoodMove Step7_Lumora::moodStepFor(const std::string& label) const {
  using Kind = MoodMove::Kind;
  if (label == "normal1") return {Kind::ToLabel, "watch1", "watch"};
  if (label == "watch1") return {Kind::ToLabel, "tense1", "tense"};
  if (label == "tense1") return {Kind::ToLabel, "sobbing1", "sob"};
  if (label == "sobbing1") return {Kind::ToLabel, "tense1", "tense"};
  return FashionRoom::moodStepFor(label);
}

// The shutter's pulse comes right after the hand cursor; the designer's bubble delay and mood
// clock come last, after Zorie's (and so after the clock: a time-out has ended the tick before).
void Step7_Lumora::tickHook(TickPoint point) {
  if (point == TickPoint::HandCursor && pulse.isGlow) {
    const GlowTarget shutter[] = {{"camBtn", &isGlow1}};
    pulse.setGlow(*this, shutter);
  }
  if (point != TickPoint::End) return;
  stepDesignerBubble();
  if (!isWaitingD) DesignerReaction();
}

void registerDesignerRoom(Library& library) {
  library.registerClass(Step7_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step7_Lumora>(i); });
  registerWishBubble(library, "Zoriehintbubble_stp7_542");
  registerDesignerRoomActions(library);
}

}  // namespace lumora
