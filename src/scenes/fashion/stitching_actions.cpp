// The stitching's frame actions: what its animations do to the room on their frames. Their stops
// are in the manifest.
#include <array>

#include "scenes/fashion/stitching.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step11_Lumora>;

// The cloth feed sits in the board, which sits in the room; the needle sits in the machine's
// head, in the board; Retry sits in the room.
constexpr int kFeedInRoom = 2;
constexpr int kNeedleInRoom = 3;
constexpr int kRetryInRoom = 1;

constexpr int kFirstStretchEnd = 53;
constexpr int kSecondStretchEnd = 107;
constexpr int kPauseOffFrame = 152;  // just before the seam's end
constexpr int kSeamEnd = 159;
constexpr int kStitchFrame = 2;  // of the needle, which loops its stitch
constexpr int kRetrySwishFrame = 3;
constexpr int kRetrySoundFrame = 4;
constexpr int kRetryUpFrame = 6;

void stretchDone(Step11_Lumora& room, Clip& /*self*/) { room.silaiAnimFirstDone(); }
void stitch(Step11_Lumora& room, Clip& /*self*/) { room.playEffects("stichSound"); }

const std::array kRows{
    Row{"clothstitching_327", kFirstStretchEnd, kFeedInRoom, &stretchDone},
    Row{"clothstitching_327", kSecondStretchEnd, kFeedInRoom, &stretchDone},
    Row{"clothstitching_327", kPauseOffFrame, kFeedInRoom,
        [](auto& r, auto&) { r.part("btnPause").setMouseEnabled(false); }},
    Row{"clothstitching_327", kSeamEnd, kFeedInRoom, [](auto& r, auto&) { r.silaiAnimDone(); }},
    Row{"mc_needle_320", kStitchFrame, kNeedleInRoom, &stitch},
    Row{"makeuprdonestartretry_333", kRetrySwishFrame, kRetryInRoom,
        [](auto& r, auto&) { r.playEffects("swishSound"); }},
    Row{"makeuprdonestartretry_333", kRetrySoundFrame, kRetryInRoom,
        [](auto& r, auto&) { r.playEffects("retrySound"); }},
    Row{"makeuprdonestartretry_333", kRetryUpFrame, kRetryInRoom,
        [](auto& r, auto&) { r.retryMcDone(); }},
};

}  // namespace

std::span<const FrameActionRow<Step11_Lumora>> stitchingFrameActions() { return kRows; }

void registerStitchingActions(Library& library) {
  registerFrameActions<Step11_Lumora>(library, stitchingFrameActions());
}

}  // namespace lumora
