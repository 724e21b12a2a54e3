// The make-up room's frame actions: what its menu, its palette and Zorie's animations do to the
// room on their frames. Their stops, the shade buttons' pressless parts and the unplayed wish
// bubble's rest are in the manifest.
//
// Beside them, the make-up artist's tools show the shade being put on: like Zorie's own look
// symbols, each reads its look value once, as it is made, which is after the room has stored
// the shade and before the hand comes into the picture.
#include <array>

#include "scenes/hair_makeup/makeup_room.h"
#include "scenes/template/frame_actions.h"
#include "shell/look_symbols.h"
#include "shell/shell_parts.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step6_Lumora>;

constexpr int kInRoom = 1;       // the menu and the palette are the room's own children
constexpr int kInCharacter = 2;  // a pose sits in Zorie's symbol, which sits in the room
constexpr int kPassesOfLips = 1;

// One pass of the lipstick: the last one ends it.
void lipsPassed(Step6_Lumora& room, Clip& /*self*/) {
  if (++room.loopCntH < kPassesOfLips) return;
  room.loopCntH = 0;
  room.lipsAnimDone();
}

const std::array kRows{
    Row{"MakeupCategoryMenu", 10, kInRoom, [](auto& r, auto&) { r.selectionMenuIconDone(); }},
    Row{"MakeupCategoryMenu", 19, kInRoom, [](auto& r, auto&) { r.selectionMenuOutDone(); }},
    Row{"MakeupShadePalette", 12, kInRoom, [](auto& r, auto&) { r.subMenuIconDone(); }},
    Row{"MakeupShadePalette", 23, kInRoom, [](auto& r, auto&) { r.subMenuIconOutDone(); }},

    Row{"mkZorieLips", 10, kInCharacter, &lipsPassed},
    Row{"mkZorieLiner", 15, kInCharacter, [](auto& r, auto&) { r.shadeBackInPalette(); }},
    Row{"mkZorieLiner", 18, kInCharacter, [](auto& r, auto&) { r.eyelinerAnimDone(); }},
    Row{"mkZorieLashes", 22, kInCharacter, [](auto& r, auto&) { r.shadeBackInPalette(); }},
    Row{"mkZorieLashes", 25, kInCharacter, [](auto& r, auto&) { r.eyeLasheshAnimDone(); }},
    Row{"mkZorieCheeks", 4, kInCharacter, [](auto& r, auto&) { r.foundationLeftSide(); }},
    Row{"mkZorieCheeks", 26, kInCharacter, [](auto& r, auto&) { r.foundationRightSide(); }},
    Row{"mkZorieCheeks", 43, kInCharacter, [](auto& r, auto&) { r.foundationAnimDone(); }},
    Row{"mkZorieLaugh", 7, kInCharacter, [](auto& r, auto&) { r.afterLaugh(); }},
};

// The tool in the make-up artist's hand, by the look value of its kind.
const std::array<LookSymbol, kMakeupKinds> kTools{{
    {"MakeupBrushTool", &SharedState::babyFoundation, false},
    {"MakeupWandTool", &SharedState::eyeLashesh, false},
    {"MakeupPencilTool", &SharedState::eyeLiner, false},
    {"MakeupLipstickTool", &SharedState::babyLips, false},
}};

}  // namespace

std::span<const FrameActionRow<Step6_Lumora>> makeupRoomFrameActions() { return kRows; }

void registerMakeupRoomActions(Library& library) {
  registerFrameActions<Step6_Lumora>(library, makeupRoomFrameActions());
  for (const LookSymbol& tool : kTools) {
    library.registerAction(tool.symbol, 1, [tool](Clip& self) {
      self.stop();
      self.gotoAndStop(sharedState(self).*tool.look);
    });
  }
}

}  // namespace lumora
