// The salon's numbers, its tools and cart, its set-up, the greeting that opens it, its own step
// in the frame tick and the ends of its three celebrations.
#include "scenes/hair_makeup/salon.h"

#include "display/library.h"
#include "scenes/template/wish_bubble.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kFirstActionDelay = 8;   // ticks before the stylist says hello
constexpr int kBarStep = 4;            // every right action, the first one too
constexpr int kWaitAfterBrushing = 8;  // ticks from the last tangle to the conditioner's glow

LevelConstants salonConstants() {
  LevelConstants c;
  c.start = StartValues::Carried;
  c.timeOutClearsStarFlag = false;  // the make-up branch's rooms leave the stars as shown
  c.firstWishDelay = kFirstActionDelay;
  c.firstBarStep = kBarStep;
  c.laterBarStep = kBarStep;
  c.wrongDropFliesBack = false;  // the tools are fixed copies: a miss leaves them on the pointer
  c.pauseShowsPress = true;
  c.hoverSound = true;
  // No chapter panel: a time-out hands the running score on in scoreGame.
  c.chapterTotal = nullptr;
  c.chapterStars = nullptr;
  c.dropPlaces = {"hitClothPlace", "hitPonyPlace",  "hitHairstylist", "hitUpClothPlace",
                  "hitFood",       "hitZorieJuice", "hitPatch1",      "hitPatch2",
                  "hitPatch3",     "hitPatch4"};
  return c;
}

// The tools in the order they are offered. The stylist takes hers where she stands; the brush is
// rubbed over the tangles, with no hint hand.
SalonSetup salonSetup(Step3_Lumora& room) {
  const std::vector<std::string> onZorie{"hitClothPlace"};
  const std::vector<std::string> stylist{"hitHairstylist"};
  const std::vector<std::string> tangles{"hitPatch1", "hitPatch2", "hitPatch3", "hitPatch4"};
  constexpr bool kAtRest = true;  // Zorie sits back "normal" as the tool is taken
  SalonSetup s;
  s.tools = {
      {"btnCloth", "wantBodyCloth", "Dcloth", "clothDropLbl", onZorie, &room.isClothGlow, kAtRest},
      {"btnSprayBtl", "wantSprayBottl", "DsprayBottle", "sprayLbl", stylist, &room.isSprayGlow,
       kAtRest},
      {"btnComb", "wantComb", "DComb", "sprayLbl", stylist, &room.isCombGlow, kAtRest},
      {"btnScissor", "wantScissor", "Dscissor", "sprayLbl", stylist, &room.isScissorGlow, kAtRest},
      {"btnBrush", "wantBrush", "Dbrush", "blank", tangles, &room.isBrushGlow, !kAtRest},
      {"btnShampoo", "wantConditioner", "Dshampoo", "sprayLbl", stylist, &room.isCondiGlow,
       kAtRest},
  };
  // The glass goes back on the cart empty.
  constexpr int kMirror = 3;
  constexpr int kJuice = 1;
  constexpr int kEmptyGlass = 2;
  s.mirror = {kMirror, "mirrorMc", "pickMirror", "Dmirror", "lookAtMirror", {652.75, 335.35}};
  s.treat = {kJuice, "juice", "pickJuice", "Djuice", "drinkingJuice", {666.8, 323.85}, kEmptyGlass};
  return s;
}

}  // namespace

Step3_Lumora::Step3_Lumora(const Init& init)
    : SalonRoom(init, salonConstants(), salonSetup(*this)) {
  clip("iconMenu").gotoAndStop("blank");
  clip("makeupRoomMc").gotoAndStop("blank");
  showCape(false);
  part("taskBar").setVisible(false);
  part("allHair").setVisible(false);
  clip("tapHand1").gotoAndStop("blank");
}

// The greeting: the stylist says hello and Zorie looks up at her; nothing can be taken until the
// tool menu is up.
void Step3_Lumora::decideFirstAction() {
  canPick = false;
  stylistTo("hisayDes");
  zorieTo("lookAtDes");
}

void Step3_Lumora::hisayDesDone() {
  stylistTo("lookAtZorie");
  zorieTo("giveHairStyle");
}

void Step3_Lumora::giveHairStyleDone() {
  zorieTo("normal", Cape::Hidden);
  stylistTo("yesSure");
}

void Step3_Lumora::yesSureDone() {
  stylistTo("happy");
  playEffects("ladyLaugh");
  celebrate("laugh1");
}

void Step3_Lumora::celebrate(const std::string& zorieLabel) {
  zorieTo(zorieLabel, zorieLabel == "laugh" ? Cape::AsPosed : Cape::Hidden);
  playEffects("laugh");
  isHappy = true;
}

// The mirror has gone back on the cart: the stylist and Zorie laugh, and the juice comes after.
void Step3_Lumora::mirrorSeen() {
  stylistTo("happy");
  playEffects("ladyLaugh");
  celebrate("laugh2");
}

// The short wait after the brushing stands where the template's armed wait does.
void Step3_Lumora::tickHook(TickPoint point) {
  SalonRoom::tickHook(point);
  if (point != TickPoint::ArmedWait || !isBarActive || ++loopCntH != kWaitAfterBrushing) return;
  loopCntH = 0;
  isBarActive = false;
  part("taskBar").setVisible(false);
  offerTool("btnShampoo");
}

// Each celebration ends, after its 20 ticks, on the laugh that started it. The cape shows only in
// the one that comes while she wears it.
bool Step3_Lumora::celebrationEnded() {
  const std::string laugh = clip("zorie").currentLabel();
  if (laugh != "laugh1" && laugh != "laugh" && laugh != "laugh2") return false;
  endCelebration();
  zorieTo("normal", laugh == "laugh" ? Cape::AsPosed : Cape::Hidden);
  stylistTo("normal");
  if (laugh == "laugh1") {
    clip("iconMenu").gotoAndPlay(1);  // the tool menu comes up
  } else if (laugh == "laugh") {
    callTaskUp("hurray");
  } else if (isMirror) {
    bringTreat();
  }
  return true;
}

void registerSalon(Library& library) {
  library.registerClass(Step3_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step3_Lumora>(i); });
  // The brushing hint's bubble keeps the wish bubble's action, though the salon never plays it to
  // its resting frame.
  registerWishBubble(library, "SalonBrushBubble");
  registerSalonShared(library);
  registerSalonActions(library);
}

}  // namespace lumora
