// The dressing's numbers, its set-up, the phases that offer the garments, a garment lifted, put
// on or missed, and what each garment changes in Zorie's look.
#include "scenes/fashion/dressing.h"

#include <algorithm>

#include "display/library.h"
#include "display/runtime.h"
#include "scenes/fashion/dressing_garments.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

using dressing::garmentOf;
using dressing::Phase;

constexpr int kLevel = 12;
constexpr FashionRoomRole kRole{.level = kLevel};

LevelConstants dressingConstants() {
  LevelConstants c = FashionRoom::frameConstants(kRole);
  // The muffler and the necklace may be lifted from the start; the others wait for the first
  // action. A miss flies back at no cost: no bar frames, no mood.
  c.pickSources = {"topMc", "pantMc", "shoesMc", "jacketMc"};
  c.dropPlaces = {"hitBodyPart", "hitPantPart", "hitShoesPart"};
  c.wrongDropPenalty = 0;
  c.wrongDropJumpsMood = false;
  return c;
}

void takesPresses(DisplayObject& garment, bool takes) {
  garment.setMouseEnabled(takes);
  if (auto* c = dynamic_cast<Container*>(&garment)) c->setMouseChildren(false);
}

}  // namespace

Step12_Lumora::Step12_Lumora(const Init& init)
    : FashionRoom(init, dressingConstants(), kRole),
      dressStuffArray{"topMc", "pantMc", "shoesMc"},
      dressStuffArray1{"mufflerMc", "necklessMc"},
      watingArray{"watingExp1"},
      reactionArr{"thumbAnim", "calpAnim", "wowAnim"},
      reactionArrDup(reactionArr),
      wrngReactionArr{"noAnim", "wrongAnim"},
      wrngReactionArrDup(wrngReactionArr) {
  // She is only looked at here: a press on her reaches what lies beneath.
  auto& zorie = clip("zorie");
  zorie.setMouseEnabled(false);
  zorie.setMouseChildren(false);
  for (const std::string& name : dressStuffArray) GlowPulse::clearGlow(part(name));
  for (const std::string& name : dressStuffArray1) takesPresses(part(name), true);
}

void Step12_Lumora::decideFirstAction() {
  takesPresses(part("jacketMc"), true);
  activatedStuff();
}

// ---- The phases ----

void Step12_Lumora::startIdleClock() {
  isWaitingH = false;
  waitingTimeH = 0;
}

void Step12_Lumora::offer(const std::vector<std::string>& garments, bool& groupGlows) {
  for (const std::string& name : garments) takesPresses(part(name), true);
  if (garments.empty()) return;
  startIdleClock();
  pulse.isGlow = true;
  groupGlows = true;
}

void Step12_Lumora::withdraw(const std::vector<std::string>& garments, bool& groupGlows) {
  for (const std::string& name : garments) {
    takesPresses(part(name), false);
    GlowPulse::clearGlow(part(name));
  }
  pulse.isGlow = false;
  groupGlows = false;
}

void Step12_Lumora::activatedStuff() { offer(dressStuffArray, isGlow1); }
void Step12_Lumora::deActivatedStuff() { withdraw(dressStuffArray, isGlow1); }
void Step12_Lumora::activatedStuff1() { offer(dressStuffArray1, isGlow2); }
void Step12_Lumora::deActivatedStuff1() { withdraw(dressStuffArray1, isGlow2); }

// The top, the pants and the shoes are right whenever they can be lifted; the others only from
// their own phase on.
bool Step12_Lumora::inOpenPhase(const std::string& garment) const {
  const auto* g = garmentOf(garment);
  if (g == nullptr) return false;
  switch (g->phase) {
    case Phase::Base:
      return true;
    case Phase::Jacket:
      return isJacketTween;
    case Phase::Finish:
      return isStuffTween;
  }
  return false;
}

// ---- Lifting ----

bool Step12_Lumora::pressCase(const std::string& name) {
  const auto* g = garmentOf(name);
  if (g == nullptr || g->source != name) return false;  // a carried copy is never pressed
  attachDragObject();
  return true;
}

// A garment of the open phase stops its group's pulse while it is carried; one lifted before its
// phase opens no place and leaves the pulse of the open phase going.
void Step12_Lumora::actProp() {
  if (!inOpenPhase(str)) return;
  const auto& g = *garmentOf(str);
  part(std::string(g.place)).setMouseEnabled(true);
  if (g.phase == Phase::Base) {
    deActivatedStuff();
  } else if (g.phase == Phase::Jacket) {
    auto& jacket = part("jacketMc");
    GlowPulse::clearGlow(jacket);
    takesPresses(jacket, false);
    pulse.isGlow = false;
    isGlowJacket = false;
  } else {
    deActivatedStuff1();
  }
  playEffects("highlighSoundStop");
}

// ---- Putting on ----

// The copy goes on only within its own place, and only in its phase; any other press is a miss,
// which the template flies back.
void Step12_Lumora::onBabyClick() {
  if (dragObject == nullptr) return;
  const std::string copy = dragObject->name();
  const auto* g = garmentOf(copy);
  if (g == nullptr) return;
  const std::string source(g->source);
  if (!inOpenPhase(source)) return;
  if (!part(std::string(g->place)).hitTestPoint(runtime().stage().pointer(), false)) return;
  putOn(source);
}

void Step12_Lumora::putOn(const std::string& garment) {
  const auto& g = *garmentOf(garment);
  part(std::string(g.place)).setMouseEnabled(false);
  removeDragObject();
  stopMoodClock();
  updateScoreBar();
  hand1Position("blank");
  wearLook(garment);
  std::erase(dressStuffArray, garment);
  std::erase(dressStuffArray1, garment);
  allRightSayStop();
  if (g.phase == Phase::Base) {
    if (++rightCnt == 3) {
      for (const char* later : {"jacketMc", "mufflerMc", "necklessMc"}) {
        takesPresses(part(later), false);
      }
    }
  } else if (g.phase == Phase::Jacket) {
    isStuffTween = true;
  } else {
    ++rightCnt2;
  }
  rightObjectTalkngDone();
  if (g.phase == Phase::Base) {
    activatedStuff();
  } else {
    activatedStuff1();
  }
}

// What Zorie's look symbols show from now on. The shoes leave her knee socks showing until the
// pants cover them; the muffler and the necklace make the finished dress together.
void Step12_Lumora::wearLook(const std::string& garment) {
  SharedState& s = state();
  if (garment == "topMc") {
    s.babyTopDress = "yellowTop";
  } else if (garment == "pantMc") {
    s.babyLeg = "finalPantD";
    isPant = true;
  } else if (garment == "shoesMc") {
    s.babyShoes = "finalShoes";
    if (!isPant) s.babyLeg = "extraOrdnery";
  } else if (garment == "jacketMc") {
    s.babyTopDress = "redJacket";
    s.babyHand = "finalHandD";
  } else {
    const char* other = garment == "mufflerMc" ? "necklessDress" : "beltDress";
    if (s.babyTopDress == other) {
      s.babyTopDress = "finalDress";
      s.babyFinalDressColor = "finalDress";
    } else {
      s.babyTopDress = garment == "mufflerMc" ? "beltDress" : "necklessDress";
    }
  }
}

// ---- A miss, landed ----

// The template has shown the source again and lets it take presses; the copy is dropped after.
void Step12_Lumora::onReturned() {
  if (targetObject == nullptr) return;
  const std::string garment = targetObject->name();
  const auto* g = garmentOf(garment);
  if (g == nullptr) return;
  if (!inOpenPhase(garment)) {
    wrongObjectTalkngDone();
    return;
  }
  part(std::string(g->place)).setMouseEnabled(false);
  if (g->phase == Phase::Jacket) stopMoodClock();  // until the wrong reaction ends
  wrongObjectTalkngDone();
  if (g->phase == Phase::Base) {
    activatedStuff();
  } else if (g->phase == Phase::Finish) {
    activatedStuff1();
  } else {
    auto& jacket = part("jacketMc");
    takesPresses(jacket, true);
    pulse.isGlow = true;
    isGlowJacket = true;
    jacket.setFilters({pulse.gf});
  }
}

void registerDressing(Library& library) {
  library.registerClass(Step12_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step12_Lumora>(i); });
  registerDressingActions(library);
}

}  // namespace lumora
