// The salon's frame actions: what its animations do to the room on their frames. The stops are
// in the manifest; the cart's and Zorie's cheer, mirror and thanks are the shared salon's.
//
// Passes are counted in the room's loopCntH, which the right action that starts an animation has
// set to 0: a working pose loops by itself until its last pass calls the room.
#include <array>

#include "scenes/hair_makeup/salon.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step3_Lumora>;

// Zorie's and the stylist's poses sit in their character, which sits in the room; the tool menu
// sits in the room itself.
constexpr int kInCharacter = 2;
constexpr int kInRoom = 1;
constexpr int kPasses = 2;  // a working pose ends on its second pass

void effect(Step3_Lumora& room, const char* name) { room.playEffects(name); }

// True on the pass that ends the animation, which starts the count again.
bool lastPass(Step3_Lumora& room, int passes) {
  if (++room.loopCntH < passes) return false;
  room.loopCntH = 0;
  return true;
}

// The snipping: the middle of the cut is played twice, and the sound stops as it ends.
void snipped(Step3_Lumora& room, Clip& self) {
  if (!lastPass(room, kPasses)) {
    self.gotoAndPlay("midLev");
    return;
  }
  room.playEffects("scissorDesSoundStop");
}

const std::array kRows{
    Row{"stylistHi", 3, kInCharacter, [](auto& r, auto&) { effect(r, "ladyHiSound"); }},
    Row{"stylistHi", 30, kInCharacter, [](auto& r, auto&) { r.hisayDesDone(); }},
    Row{"salonZorieAsks", 3, kInCharacter, [](auto& r, auto&) { effect(r, "hiZorie"); }},
    Row{"salonZorieAsks", 12, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"salonZorieAsks", 27, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"salonZorieAsks", 30, kInCharacter, [](auto& r, auto&) { r.giveHairStyleDone(); }},
    Row{"stylistYesSure", 3, kInCharacter, [](auto& r, auto&) { effect(r, "ladyOkSound"); }},
    Row{"stylistYesSure", 17, kInCharacter, [](auto& r, auto&) { r.yesSureDone(); }},

    Row{"SalonToolMenu", 2, kInRoom, [](auto& r, auto&) { effect(r, "appearBig"); }},
    Row{"SalonToolMenu", 12, kInRoom, [](auto& r, auto&) { r.iconMenuAppearDone(); }},
    Row{"SalonToolMenu", 22, kInRoom, [](auto& r, auto&) { r.midMenuDone(); }},

    Row{"salonStylistSprays", 2, kInCharacter, [](auto& r, auto&) { effect(r, "spraySound"); }},
    Row{"salonStylistSprays", 6, kInCharacter, [](auto& r, auto&) { effect(r, "spraySound"); }},
    Row{"salonStylistSprays", 9, kInCharacter,
        [](auto& r, auto&) {
          if (lastPass(r, kPasses)) r.spryAnimDone();
        }},
    Row{"salonStylistCuts", 3, kInCharacter, [](auto& r, auto&) { effect(r, "scissorDesSound"); }},
    Row{"salonStylistCuts", 12, kInCharacter, &snipped},
    Row{"salonStylistCuts", 15, kInCharacter, [](auto& r, auto&) { r.hairCutAnimDone(); }},
    Row{"salonStylistConditions", 9, kInCharacter,
        [](auto& r, auto&) {
          if (lastPass(r, kPasses)) r.holdSpryAnimDone();
        }},
    Row{"salonStylistStyles", 5, kInCharacter, [](auto& r, auto&) { effect(r, "smokeSound"); }},
    Row{"salonStylistStyles", 14, kInCharacter, [](auto& r, auto&) { effect(r, "smokeSound"); }},
    Row{"salonStylistStyles", 25, kInCharacter, [](auto& r, auto&) { r.hairDesignAnimDone(); }},

    Row{"salonZorieDrinks", 6, kInCharacter, [](auto& r, auto&) { effect(r, "waterDrinkSound"); }},
    Row{"salonZorieDrinks", 17, kInCharacter,
        [](auto& r, auto&) { effect(r, "waterDrinkSoundStop"); }},
    Row{"salonZorieDrinks", 25, kInCharacter, [](auto& r, auto&) { effect(r, "waterDrinkSound"); }},
    Row{"salonZorieDrinks", 39, kInCharacter,
        [](auto& r, auto&) { effect(r, "waterDrinkSoundStop"); }},
    Row{"salonZorieDrinks", 41, kInCharacter, [](auto& r, auto&) { r.drinkingJuiceDone(); }},
};

}  // namespace

std::span<const FrameActionRow<Step3_Lumora>> salonFrameActions() { return kRows; }

void registerSalonActions(Library& library) {
  registerFrameActions<Step3_Lumora>(library, salonFrameActions());
}

}  // namespace lumora
