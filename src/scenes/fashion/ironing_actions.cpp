// The ironing's frame actions: what its animations do to the room on their frames. Their stops
// are in the manifest.
#include <array>

#include "scenes/fashion/ironing.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step9_Lumora>;

// The film sits in its card, which sits in the room; the card and the cloth sit in the room.
constexpr int kInCard = 2;
constexpr int kInRoom = 1;
constexpr int kFilmEndFrame = 20;
constexpr int kCardGoneFrame = 5;
constexpr int kPressedFrame = 6;
constexpr int kPassesRepeated = 2;  // passes from "midLevel" after the first

// The end of one pass of the film: round again from "midLevel", and after the third at rest.
void filmPassed(Step9_Lumora& room, Clip& self) {
  if (++room.loopCntH <= kPassesRepeated) {
    self.gotoAndPlay("midLevel");
    return;
  }
  self.gotoAndStop(1);
  room.loopCntH = 0;
  room.ironLoopDone();
}

const std::array kRows{
    Row{"irotutorial_300", kFilmEndFrame, kInCard, &filmPassed},
    Row{"Mc_tutorial_298", kCardGoneFrame, kInRoom, [](auto& r, auto&) { r.tutZoomOutDone(); }},
    Row{"clothpress_266", kPressedFrame, kInRoom, [](auto& r, auto&) { r.shirtAnimDone(); }},
};

}  // namespace

std::span<const FrameActionRow<Step9_Lumora>> ironingFrameActions() { return kRows; }

void registerIroningActions(Library& library) {
  registerFrameActions<Step9_Lumora>(library, ironingFrameActions());
}

}  // namespace lumora
