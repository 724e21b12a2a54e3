// The hall's frame actions: what its animations do to the room on their frames. The stops are
// in the manifest; Zorie's wish bubble calls the template's actHintH.
#include <array>

#include "scenes/home_hub/hub.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/wish_bubble.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step2_Lumora>;

// Zorie's and the designer's animations sit in their character, which sits in the room; the
// walk through a door, the stylist choice and the designer's bubble sit in the room itself.
constexpr int kInCharacter = 2;
constexpr int kInRoom = 1;

void effect(Step2_Lumora& room, const char* name) { room.playEffects(name); }

const std::array kRows{
    Row{"HubZorieTalkMobile", 3, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"HubZorieTalkMobile", 37, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"HubZorieTalkMobile", 75, kInCharacter, [](auto& r, auto&) { effect(r, "zorieOk"); }},
    Row{"HubZorieTalkMobile", 92, kInCharacter, [](auto& r, auto&) { r.talkMobileDone(); }},

    Row{"zorieHubHi", 5, kInCharacter, [](auto& r, auto&) { effect(r, "hiZorie"); }},
    Row{"zorieHubHi", 23, kInCharacter, [](auto& r, auto&) { r.hiSayZorieDone(); }},
    Row{"zorieHubOk", 5, kInCharacter, [](auto& r, auto&) { effect(r, "zorieOk"); }},
    Row{"zorieHubOk", 23, kInCharacter, [](auto& r, auto&) { r.okSayDone(); }},

    Row{"HubDesignerComeIn", 5, kInCharacter, [](auto& r, auto&) { r.comeInDone(); }},
    Row{"HubDesignerHi", 3, kInCharacter, [](auto& r, auto&) { effect(r, "uncleHiSound"); }},
    Row{"HubDesignerHi", 35, kInCharacter, [](auto& r, auto&) { r.hiSayDone(); }},
    Row{"HubDesignerGoOut", 5, kInCharacter, [](auto& r, auto&) { r.goOutDone(); }},
    Row{"HubBubbleD", kBubbleRestFrame, kInRoom, [](auto& r, auto&) { r.actHintD(); }},

    Row{"HubZorieWalkIn", 2, kInRoom, [](auto& r, auto&) { effect(r, "appaearSound"); }},
    Row{"HubZorieWalkIn", 5, kInRoom, [](auto& r, auto&) { r.inMakeUpInDone(); }},
    Row{"HubSelectionScreen", 2, kInRoom, [](auto& r, auto&) { effect(r, "selScreenSound"); }},
    Row{"HubSelectionScreen", 4, kInRoom, [](auto& r, auto&) { r.selectionScreenDone(); }},

    Row{"zorieHubReadyTalk", 5, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"zorieHubReadyTalk", 36, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"zorieHubReadyTalk", 39, kInCharacter, [](auto& r, auto&) { r.mReadyTalkDone(); }},
};

}  // namespace

std::span<const FrameActionRow<Step2_Lumora>> hubFrameActions() { return kRows; }

void registerHubActions(Library& library) {
  registerFrameActions<Step2_Lumora>(library, hubFrameActions());
}

}  // namespace lumora
