// The atelier's frame actions: what its animations do to the room on their frames. Their stops
// are in the manifest; Zorie's wish bubble calls the template's actHintH.
#include <array>

#include "scenes/fashion/designer_room.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/wish_bubble.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step7_Lumora>;

// Zorie's and the designer's animations sit in their character, which sits in the room (the
// selfie pose `des` is the designer's); the zoomed phone, its flash and the designer's bubble sit
// in the room itself.
constexpr int kInCharacter = 2;
constexpr int kInRoom = 1;
constexpr int kPassesOfSearch = 2;  // replays of her first search before she searches the rail

void effect(Step7_Lumora& room, const char* name) { room.playEffects(name); }

// The end of one pass of her search: twice more from "midLevel", then on to searching the rail.
void searchPassed(Step7_Lumora& room, Clip& self) {
  if (++room.loopCntH > kPassesOfSearch) {
    room.loopCntH = 0;
    room.searchingAnimPreDone();
    return;
  }
  self.gotoAndPlay("midLevel");
}

const std::array kRows{
    Row{"mc_FashionD1_485", 32, kInCharacter, [](auto& r, auto&) { r.whichDressDone(); }},

    Row{"Babystndstp5herethere_514", 2, kInCharacter,
        [](auto& r, auto&) { effect(r, "supriseSound"); }},
    Row{"Babystndstp5herethere_514", 15, kInCharacter,
        [](auto& r, auto&) { effect(r, "supriseSound"); }},
    Row{"Babystndstp5herethere_514", 25, kInCharacter,
        [](auto& r, auto&) { r.hereThereAnimDone(); }},

    Row{"Babystndsearchingbackdresscopy_459", 14, kInCharacter, &searchPassed},
    Row{"Babystndsearchingcopy_420", 27, kInCharacter,
        [](auto& r, auto&) { r.searchingAnimDone(); }},

    Row{"BabystndIwantcopy_444", 3, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"BabystndIwantcopy_444", 51, kInCharacter,
        [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"BabystndIwantcopy_444", 54, kInCharacter, [](auto& r, auto&) { r.wantTalkDone(); }},

    Row{"mc_Fashionoksay_483", 3, kInCharacter, [](auto& r, auto&) { effect(r, "ladyOkSound"); }},
    Row{"mc_Fashionoksay_483", 20, kInCharacter, [](auto& r, auto&) { r.okDesSayDone(); }},
    Row{"mc_FashionD2copy_505", 30, kInCharacter, [](auto& r, auto&) { r.measurTalkDone(); }},
    Row{"mc_sittingFashionmegerment_492", 23, kInCharacter,
        [](auto& r, auto&) { r.measurmentDone(); }},
    Row{"mc_sittingFashionmegerment1_496", 23, kInCharacter,
        [](auto& r, auto&) { r.measurment1Done(); }},

    Row{"mc_FashionD2_486", 35, kInCharacter, [](auto& r, auto&) { r.lookAwsomeDone(); }},
    Row{"Babystndstp5ok_516", 3, kInCharacter, [](auto& r, auto&) { effect(r, "sureSound"); }},
    Row{"Babystndstp5ok_516", 22, kInCharacter, [](auto& r, auto&) { r.okSayDone(); }},

    Row{"mc_sittingFashionmo_498", 6, kInCharacter, [](auto& r, auto&) { r.selfiePosePause(); }},
    Row{"mc_sittingFashionmo_498", 10, kInCharacter, [](auto& r, auto&) { r.selfiePoseDone(); }},
    Row{"Mc_mozoom_529", 2, kInRoom, [](auto& r, auto&) { effect(r, "swishSound"); }},
    Row{"Mc_mozoom_529", 8, kInRoom, [](auto& r, auto&) { r.selfieFrameUp(); }},
    Row{"Mc_mozoom_529", 10, kInRoom, [](auto& r, auto&) { r.selfieFrameDone(); }},
    Row{"glowflashformobile_535", 3, kInRoom, [](auto& r, auto&) { r.flashMobileDone(); }},

    Row{"Zoriehintbubble_stp7des_549", kBubbleRestFrame, kInRoom,
        [](auto& r, auto&) { r.actHintD(); }},
};

}  // namespace

std::span<const FrameActionRow<Step7_Lumora>> designerRoomFrameActions() { return kRows; }

void registerDesignerRoomActions(Library& library) {
  registerFrameActions<Step7_Lumora>(library, designerRoomFrameActions());
}

}  // namespace lumora
