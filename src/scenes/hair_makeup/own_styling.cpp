// The corner's numbers and its story up to the hair styling, and what it does when the styling
// hands back to it: the turns, the ribbon and the finish.
#include "scenes/hair_makeup/own_styling.h"

#include <stdexcept>

#include "display/library.h"
#include "scenes/template/wish_bubble.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kFirstActionDelay = 10;
constexpr int kMoodStep = 50;          // the mood clock never runs here
constexpr int kSmoothFillLength = 37;  // nor a smooth fill
constexpr int kBarStep = 2;

LevelConstants ownStylingConstants() {
  LevelConstants c;
  c.start = StartValues::Carried;
  c.timeOutClearsStarFlag = false;  // the make-up branch's rooms leave the stars as shown
  c.firstWishDelay = kFirstActionDelay;
  c.moodStep = kMoodStep;
  c.smoothFillLength = kSmoothFillLength;
  c.firstBarStep = kBarStep;
  c.laterBarStep = kBarStep;
  // No panel of the chapter here: a time-out hands the running score on in scoreGame.
  c.chapterTotal = nullptr;
  c.chapterStars = nullptr;
  c.wrongDropFliesBack = false;
  c.pauseShowsPress = true;
  c.hoverSound = true;
  c.dropPlaces = {"hitClothPlace",   "hitPonyPlace",  "hitLeftSide",
                  "hitRightSide",    "hitZoriePlace", "hitHairBand",
                  "hitUpClothPlace", "hitFood",       "hitZorieJuice"};
  return c;
}

SalonSetup ownStylingSetup(Step4_Lumora& room) {
  SalonSetup s;
  s.tools = {
      {"btnCloth",
       "wantBodyCloth",
       "Dcloth",
       "clothDropLbl",
       {"hitClothPlace"},
       &room.isClothGlow,
       true},
      {"btnSprayBtl",
       "wantSprayBottl",
       "DsprayBottle",
       "sprayLeftLbl",
       {"hitLeftSide", "hitRightSide"},
       &room.isSprayGlow},
      {"btnRibbion", "wantHairRib", "DRibbion", "hairBandLbl", {"hitHairBand"}, &room.isRibbinGlow},
  };
  s.mirror = {3, "mirrorMc", "pickMirror", "Dmirror", "lookAtMirror", {649.75, 338.35}};
  s.treat = {2, "cake", "pickCake", "Dcake", "eatingCake", {669.25, 333.85}};
  return s;
}

}  // namespace

Step4_Lumora::Step4_Lumora(const Init& init)
    : SalonRoom(init, ownStylingConstants(), ownStylingSetup(*this)) {
  for (const char* resting : {"iconMenu", "sprayBtl1", "sprayBtl2", "makeupRoomMc", "turnMc"}) {
    clip(resting).gotoAndStop("blank");
  }
  showCape(false);
}

void Step4_Lumora::decideFirstAction() { zorieTo("talkUser"); }

void Step4_Lumora::talkUserDone() {
  zorieTo("normal", Cape::Hidden);
  canPick = false;
  clip("iconMenu").gotoAndPlay(1);
}

bool Step4_Lumora::roomPress(const std::string& name) {
  if (name == "hitPonyPlace" && nextActionH == "wantOpenPony") {
    openPony();
    return true;
  }
  if (name == "hitZoriePlace" && (nextActionH == "flipBackMe" || nextActionH == "flipBackMe1")) {
    turn(nextActionH == "flipBackMe1");
    return true;
  }
  return false;
}

void Step4_Lumora::roomDrop() {
  if (dragObject->name() == "DsprayBottle" && nextActionH == "wantSprayBottl") {
    spray();
  } else if (dragObject->name() == "DRibbion" && nextActionH == "wantHairRib" &&
             pressedWithin("hitHairBand")) {
    tieRibbon();
  }
}

// The opened pony is Zorie's pose: the look babyHair stays as it came.
void Step4_Lumora::openPony() {
  rightAction("hitPonyPlace");
  zorieTo("normalHair");
  offerTool("btnSprayBtl");
}

// Each side once, the left tested first. The pause button rests until both sprays have played.
void Step4_Lumora::spray() {
  const bool left = !isLeftDone && pressedWithin("hitLeftSide");
  const bool right = !left && !isRightDone && pressedWithin("hitRightSide");
  if (!left && !right) return;
  (left ? isLeftDone : isRightDone) = true;
  rightAction(left ? "hitLeftSide" : "hitRightSide");
  nextActionH = "wantSprayBottl";  // the other side is still to come
  canPick = false;
  part("btnPause").setMouseEnabled(false);
  clip(left ? "sprayBtl1" : "sprayBtl2").gotoAndPlay(1);
}

void Step4_Lumora::sprayBtl1Done() {
  clip("sprayBtl1").gotoAndStop("blank");
  clip("sprayBtl2").gotoAndStop("blank");
  if (!(isLeftDone && isRightDone)) {
    // The bottle is back under the pointer for the other side, and only that side's hand shows.
    hand1Position("sprayLeftLbl");
    DisplayObject* doneSide = clip("hand1").find(isLeftDone ? "hand1" : "hand2");
    if (doneSide == nullptr) throw std::logic_error(symbolName() + ": the spray hint lacks a hand");
    doneSide->setVisible(false);
    carryCopy("DsprayBottle");
    return;
  }
  nextActionH = "";
  hand1Position("blank");
  clip("btnSprayBtl").gotoAndStop("done");
  part("btnPause").setMouseEnabled(true);
  zorieTo("hairStyle1");
  recogniser.armStrokes();
  playEffects("activitySound");
}

// Round for the ribbon, or back to face us once it is tied.
void Step4_Lumora::turn(bool back) {
  auto& turnSign = clip("turnMc");
  part("hitZoriePlace").setMouseEnabled(false);
  turnSign.setMouseEnabled(false);
  turnSign.gotoAndStop("blank");
  rightAction("hitZoriePlace");
  if (back) {
    zorieTo("hairStyle11");
    recogniser.armStrokes();
  } else {
    zorieTo("zorieBack");
    offerTool("btnRibbion");
  }
  playEffects("swishSound");
}

void Step4_Lumora::tieRibbon() {
  rightAction("hitHairBand");
  zorieTo("hairStyle7");
  recogniser.armStrokes();
  clip("btnRibbion").gotoAndStop("done");
  playEffects("activitySound");
}

// One right action of the styling, and where the story goes from the hair frame it leads to.
void Step4_Lumora::takeHairStep(const HairStep& step) {
  updateScoreBar();
  if (step.row == nullptr) return;
  switch (step.row->then) {
    case HairThen::Strokes:
    case HairThen::Circle:
      zorieTo(step.row->to);
      break;
    case HairThen::FirstTurn:
    case HairThen::SecondTurn:
      zorieTo(step.row->to);
      if (step.row->then == HairThen::FirstTurn) canPick = true;
      nextActionH = step.row->then == HairThen::FirstTurn ? "flipBackMe" : "flipBackMe1";
      hand1Position("flipLbl");
      part("hitZoriePlace").setMouseEnabled(true);
      break;
    case HairThen::Finish:
      state().babyHair = "styleHair";
      zorieTo(step.row->to);
      showHair();
      playEffects("laugh");
      isHappy = true;
      break;
  }
}

bool Step4_Lumora::celebrationEnded() {
  if (clip("zorie").currentLabel() != "laugh") return false;
  endCelebration();
  zorieTo("normal");
  callTaskUp("hurray");
  return true;
}

void Step4_Lumora::mirrorSeen() { zorieTo("normal", Cape::Hidden); }

// The cart has taken the mirror away: it comes back with the cake.
void Step4_Lumora::nextFoodDone() {
  if (isMirror) bringTreat();
}

void registerOwnStyling(Library& library) {
  library.registerClass(Step4_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step4_Lumora>(i); });
  registerWishBubble(library, "OwnWishBubble");
  registerSalonShared(library);
  registerOwnStylingActions(library);
}

}  // namespace lumora
