// The cutting's frame actions: the cutting scissors report the end of each cut's stretch. The
// cloth shares their timeline and only stops there (its stops, like theirs, are in the manifest),
// so each cut is reported once.
#include <array>

#include "scenes/fashion/cutting.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step10_Lumora>;

constexpr int kInRoom = 1;  // the cutting scissors sit in the room itself
constexpr const char* kReporter = "CutScissorsRun";

void cutPlayed(Step10_Lumora& room, Clip& /*self*/) { room.scissorCutAnimDone(); }

// The last frame of each cut's stretch, in cut order.
const std::array kRows{
    Row{kReporter, 11, kInRoom, &cutPlayed}, Row{kReporter, 19, kInRoom, &cutPlayed},
    Row{kReporter, 25, kInRoom, &cutPlayed}, Row{kReporter, 35, kInRoom, &cutPlayed},
    Row{kReporter, 41, kInRoom, &cutPlayed}, Row{kReporter, 49, kInRoom, &cutPlayed},
    Row{kReporter, 60, kInRoom, &cutPlayed}, Row{kReporter, 74, kInRoom, &cutPlayed},
};

}  // namespace

std::span<const FrameActionRow<Step10_Lumora>> cuttingFrameActions() { return kRows; }

void registerCuttingActions(Library& library) {
  registerFrameActions<Step10_Lumora>(library, cuttingFrameActions());
}

}  // namespace lumora
