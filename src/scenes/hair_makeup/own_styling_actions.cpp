// The corner's frame actions: what its own animations do to the room on their frames. The stops
// and the pressless parts of its symbols are in the manifest; the cart's and Zorie's cheer and
// mirror are the salon's shared actions, the wish bubble's the template's.
#include <array>

#include "scenes/hair_makeup/own_styling.h"
#include "scenes/template/frame_actions.h"
#include "shell/audio/sound_controller.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step4_Lumora>;

constexpr int kInZorie = 2;  // a pose sits in Zorie's symbol, which sits in the room
constexpr int kInRoom = 1;
constexpr int kSprayPasses = 2;  // the spray ends on the pass after this many
constexpr int kSprayPassEnd = 5;

void effect(Step4_Lumora& room, const char* name) { room.playEffects(name); }

// Each pass of a spray starts its sound afresh.
void sprayPuffs(Step4_Lumora& room, Clip& /*self*/) {
  if (auto* s = room.sound()) s->stopSound(SoundController_Lumora::SOUND_SPARYDES);
  room.playEffects("spraySound");
}

void sprayPassEnds(Step4_Lumora& room, Clip& self) {
  if (++room.loopCntH <= kSprayPasses) {
    self.gotoAndPlay(1);
    return;
  }
  room.loopCntH = 0;
  room.sprayBtl1Done();
}

const std::array kRows{
    Row{"ownZorieTalkHair", 5, kInZorie, [](auto& r, auto&) { effect(r, "hairTalkSound"); }},
    Row{"ownZorieTalkHair", 52, kInZorie, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"ownZorieTalkHair", 55, kInZorie, [](auto& r, auto&) { r.talkUserDone(); }},

    Row{"OwnToolMenu", 2, kInRoom, [](auto& r, auto&) { effect(r, "appearBig"); }},
    Row{"OwnToolMenu", 9, kInRoom, [](auto& r, auto&) { r.iconMenuAppearDone(); }},
    Row{"OwnToolMenu", 16, kInRoom, [](auto& r, auto&) { r.midMenuDone(); }},

    Row{"OwnSpray", 1, kInRoom, &sprayPuffs},
    Row{"OwnSpray", kSprayPassEnd, kInRoom, &sprayPassEnds},

    Row{"ownZorieEatCake", 6, kInZorie, [](auto& r, auto&) { effect(r, "eatSound"); }},
    Row{"ownZorieEatCake", 28, kInZorie, [](auto& r, auto&) { r.eatingCakeDone(); }},

    Row{"ownZorieThanks", 3, kInZorie, [](auto& r, auto&) { effect(r, "thankuSay"); }},
    Row{"ownZorieThanks", 25, kInZorie, [](auto& r, auto&) { r.ThankuSayDone(); }},
};

}  // namespace

std::span<const FrameActionRow<Step4_Lumora>> ownStylingFrameActions() { return kRows; }

void registerOwnStylingActions(Library& library) {
  registerFrameActions<Step4_Lumora>(library, ownStylingFrameActions());
}

}  // namespace lumora
