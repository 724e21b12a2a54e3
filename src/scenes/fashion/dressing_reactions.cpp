// Zorie's reactions in the dressing: a right one drawn at random for each garment put on, a
// wrong one for each miss, her idle pose while she waits, the phases that their ends open, and
// the end: her laugh, the star panel and the jump to the designer's second visit.
#include <algorithm>
#include <stdexcept>

#include "display/device.h"
#include "display/runtime.h"
#include "scenes/fashion/dressing.h"
#include "scenes/fashion/dressing_garments.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kDesignerLevel = 7;
constexpr int kPhaseOneGarments = 3;
constexpr int kPhaseThreeGarments = 2;
constexpr const char* kPraise = "wow";

Clip& figurePart(Clip& figure, const char* name) {
  auto* found = dynamic_cast<Clip*>(figure.find(name));
  if (found == nullptr) throw std::logic_error(std::string("Zorie's figure has no ") + name);
  return *found;
}

bool isWrongReaction(const std::string& label) { return label == "noAnim" || label == "wrongAnim"; }

}  // namespace

// One entry of the working copy, taken out; an emptied copy is refilled with the whole pool but
// the entry just drawn, so that no reaction follows itself across a refill.
std::string Step12_Lumora::draw(std::vector<std::string>& working,
                                const std::vector<std::string>& pool) {
  const auto size = static_cast<double>(working.size());
  const auto index =
      std::min(static_cast<std::size_t>(runtime().device().random() * size), working.size() - 1);
  std::string drawn = working[index];
  working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
  if (working.empty()) {
    working = pool;
    std::erase(working, drawn);
  }
  return drawn;
}

// A right reaction always shows, over whatever she showed; her figure wears what is on so far.
void Step12_Lumora::rightObjectTalkngDone() {
  const std::string shown = draw(reactionArrDup, reactionArr);
  if (shown == "wowAnim") playEffects("wowSay");
  if (shown == "calpAnim") {
    ctnClap = 0;
    playEffects("clap");
  }
  auto& zorie = clip("zorie");
  zorie.gotoAndStop(shown);
  auto* figure = dynamic_cast<Clip*>(zorie.find("baby"));
  if (figure == nullptr) throw std::logic_error("Zorie's " + shown + " has no figure \"baby\"");
  figure->gotoAndPlay(1);
  const SharedState& s = state();
  figurePart(*figure, "topMc").gotoAndStop(s.babyFinalDressColor);
  figurePart(*figure, "shoesMc").gotoAndStop(s.babyShoes);
  figurePart(*figure, "pantMc").gotoAndStop(s.babyLeg);
}

// A wrong reaction that is showing is not replaced, and the pool is left as it is.
void Step12_Lumora::wrongObjectTalkngDone() {
  auto& zorie = clip("zorie");
  if (isWrongReaction(zorie.currentLabel())) return;
  const std::string shown = draw(wrngReactionArrDup, wrngReactionArr);
  allRightSayStop();
  zorie.gotoAndStop(shown);
}

void Step12_Lumora::allRightSayStop() {
  if (auto* s = sound()) {
    using S = SoundController_Lumora;
    for (int id :
         {S::SOUND_GOOD, S::SOUND_WOW, S::SOUND_CLAP, S::SOUND_NOSAY, S::SOUND_ZORIEWRONG}) {
      s->stopSound(id);
    }
  }
  ctnClap = 0;
}

void Step12_Lumora::wrongReactionDone() {
  clip("zorie").gotoAndStop("normal");
  allRightSayStop();
  startIdleClock();
}

// The end of a reaction that no other replaced: the third base garment's opens the jacket's
// phase, the last finishing garment's brings the end.
void Step12_Lumora::rightReactionDone() {
  allRightSayStop();
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_CLAP);
  clip("zorie").gotoAndStop("normal");
  if (!isJacketTween) {
    if (rightCnt == kPhaseOneGarments) {
      for (const char* later : {"jacketMc", "mufflerMc", "necklessMc"}) {
        part(later).setMouseEnabled(true);
      }
      isJacketTween = true;
      pulse.isGlow = true;
      isGlowJacket = true;
    } else {
      startIdleClock();
    }
  }
  if (!isJacketTween) return;
  if (rightCnt2 == kPhaseThreeGarments) {
    dressed();
  } else {
    startIdleClock();
  }
}

// Her idle pose comes and goes while she waits; her mood never changes here.
MoodMove Step12_Lumora::moodStepFor(const std::string& label) const {
  using Kind = MoodMove::Kind;
  if (label == "normal") return {Kind::ToLabel, watingArray.front(), ""};
  if (label == "watingExp1") return {Kind::ToLabel, "normal", ""};
  return {};
}

// Fully dressed: the clock stops for good and she laughs.
void Step12_Lumora::dressed() {
  stopMoodClock();
  endFlag = true;
  isTimeStop12 = true;
  clip("zorie").gotoAndStop("laugh");
  playEffects("laugh");
  isHappy = true;
  happyCnt = 0;
}

// The laugh's end: the star panel while the make-up branch is still to come, else the jump.
bool Step12_Lumora::celebrationEnded() {
  if (clip("zorie").currentLabel() != "laugh") return false;
  playEffects("stopLaugh");
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_CLAP);
  if (!state().isMakeUpScreen) {
    callTaskUp(kPraise);
  } else {
    jumpToDesigner();
  }
  return true;
}

void Step12_Lumora::jumpToDesigner() {
  if (root() == nullptr) return;  // a room that has been dropped runs no continuation
  state().isFashionScreen = true;
  hand1Position("blank");
  jumpTo(kDesignerLevel);
}

// The pulse lights the garments of the groups it covers that are not on yet.
void Step12_Lumora::stepPulse() {
  auto waiting = [](const std::vector<std::string>& left, std::string_view name) {
    return std::find(left.begin(), left.end(), name) != left.end();
  };
  std::array<GlowTarget, kGarments> targets{};
  for (std::size_t i = 0; i < dressing::kGarments.size(); ++i) {
    const auto& g = dressing::kGarments[i];
    switch (g.phase) {
      case dressing::Phase::Base:
        lit_[i] = isGlow1 && waiting(dressStuffArray, g.source);
        break;
      case dressing::Phase::Jacket:
        lit_[i] = isGlowJacket;
        break;
      case dressing::Phase::Finish:
        lit_[i] = isGlow2 && waiting(dressStuffArray1, g.source);
        break;
    }
    targets[i] = {g.source.data(), &lit_[i]};
  }
  pulse.setGlow(*this, targets);
}

// The pulse comes right after the hand cursor.
void Step12_Lumora::tickHook(TickPoint point) {
  if (point == TickPoint::HandCursor && pulse.isGlow) stepPulse();
}

}  // namespace lumora
