// The dressing's frame actions: what Zorie's reactions do to the room on their frames. Each
// reaction sits in Zorie's symbol, which sits in the room. Their stops are in the manifest.
#include <array>

#include "scenes/fashion/dressing.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step12_Lumora>;

constexpr int kInRoom = 2;
constexpr int kClapPasses = 3;  // the clapping ends on the pass after the third

void clapPassed(Step12_Lumora& room, Clip& /*self*/) {
  if (++room.ctnClap <= kClapPasses) return;
  room.ctnClap = 0;
  room.rightReactionDone();
}

void rightDone(Step12_Lumora& room, Clip& /*self*/) { room.rightReactionDone(); }
void wrongDone(Step12_Lumora& room, Clip& /*self*/) { room.wrongReactionDone(); }

const std::array kRows{
    Row{"dressingThumbAnim", 6, kInRoom, [](auto& r, auto&) { r.playEffects("goodSaySound"); }},
    Row{"dressingThumbAnim", 20, kInRoom, &rightDone},
    Row{"dressingClapAnim", 7, kInRoom, &clapPassed},
    Row{"dressingWowAnim", 13, kInRoom, &rightDone},
    Row{"dressingNoAnim", 3, kInRoom, [](auto& r, auto&) { r.playEffects("noSay"); }},
    Row{"dressingNoAnim", 18, kInRoom, &wrongDone},
    Row{"dressingWrongAnim", 4, kInRoom, [](auto& r, auto&) { r.playEffects("wrongSay"); }},
    Row{"dressingWrongAnim", 20, kInRoom, &wrongDone},
};

}  // namespace

std::span<const FrameActionRow<Step12_Lumora>> dressingFrameActions() { return kRows; }

void registerDressingActions(Library& library) {
  registerFrameActions<Step12_Lumora>(library, dressingFrameActions());
}

}  // namespace lumora
