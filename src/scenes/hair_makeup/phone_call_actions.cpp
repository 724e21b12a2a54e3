// The waiting corner's frame actions: what Zorie's animations do to the room on their frames.
// Their stops are in the manifest; the wish bubble's action is the template's.
#include <array>

#include "scenes/hair_makeup/phone_call.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step5_Lumora>;

constexpr int kInCharacter = 2;      // a pose sits in Zorie's symbol, which sits in the room
constexpr int kPassesOfWaiting = 2;  // the wait ends on the pass after this many

void effect(Step5_Lumora& room, const char* name) { room.playEffects(name); }

// One tap of her foot: the third ends the wait.
void footTapped(Step5_Lumora& room, Clip& /*self*/) {
  if (++room.loopCntH <= kPassesOfWaiting) return;
  room.loopCntH = 0;
  room.waitingAnimDone();
}

const std::array kRows{
    Row{"callZorieLookAbout", 25, kInCharacter, [](auto& r, auto&) { r.herethereDone(); }},

    Row{"callZorieTalkPhone", 3, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"callZorieTalkPhone", 36, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"callZorieTalkPhone", 76, kInCharacter, [](auto& r, auto&) { r.talkOnMobileDone(); }},

    Row{"callZorieWaiting", 13, kInCharacter, &footTapped},
    Row{"callZorieShock", 13, kInCharacter, [](auto& r, auto&) { r.shockAnimDone(); }},

    Row{"callZorieAskHelp", 5, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"callZorieAskHelp", 43, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"callZorieAskHelp", 44, kInCharacter, [](auto& r, auto&) { effect(r, "canUHelpTalk"); }},
    Row{"callZorieAskHelp", 86, kInCharacter, [](auto& r, auto&) { r.canUHelpDone(); }},
};

}  // namespace

std::span<const FrameActionRow<Step5_Lumora>> phoneCallFrameActions() { return kRows; }

void registerPhoneCallActions(Library& library) {
  registerFrameActions<Step5_Lumora>(library, phoneCallFrameActions());
}

}  // namespace lumora
