// The shoot's frame actions: each photo pose asks for its sound, holds on its photo frame for the
// capture and, at its end, stops its sound and hands back to the room; a slot's print calls the
// room when it has developed. The stops are in the manifest. The print's paper shows the camera's
// orientation when it first shows.
#include <array>

#include "display/library.h"
#include "scenes/studio/photo_session.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"
#include "shell/shell_parts.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step14_Lumora>;
using S = SoundController_Lumora;

// A pose sits in Zorie, who sits in the room; a print sits in its slot, on the board.
constexpr int kInZorie = 2;
constexpr int kInSlot = 2;

void effect(Step14_Lumora& room, const char* name) { room.playEffects(name); }
void photo(Step14_Lumora& room, Clip& /*self*/) { room.poseAnimDone(); }

// The pose's end: its sound stops on the controller itself, then the room takes over again.
template <int Sound>
void poseEnd(Step14_Lumora& room, Clip& /*self*/) {
  if (auto* s = room.sound()) s->stopSound(Sound);
  room.poseAnimNormalDone();
}

const std::array kRows{
    // The trumpet.
    Row{"ZR_pipanipose_911", 6, kInZorie, [](auto& r, auto&) { effect(r, "supriseSound"); }},
    Row{"ZR_pipanipose_911", 7, kInZorie, &photo},
    Row{"ZR_pipanipose_911", 13, kInZorie, &poseEnd<S::SOUND_SUPRISEONE>},
    // The violin.
    Row{"ZR_voilenspoz_917", 4, kInZorie, [](auto& r, auto&) { effect(r, "supriseSound"); }},
    Row{"ZR_voilenspoz_917", 5, kInZorie, &photo},
    Row{"ZR_voilenspoz_917", 9, kInZorie, &poseEnd<S::SOUND_SUPRISEONE>},
    // The heart balloon.
    Row{"ZR_Normalhartpose_924", 5, kInZorie, [](auto& r, auto&) { effect(r, "supriseSound"); }},
    Row{"ZR_Normalhartpose_924", 6, kInZorie, &photo},
    Row{"ZR_Normalhartpose_924", 11, kInZorie, &poseEnd<S::SOUND_SUPRISEONE>},
    // The cap.
    Row{"ZR_capspozpose_928", 4, kInZorie, [](auto& r, auto&) { effect(r, "zorieLaughNew"); }},
    Row{"ZR_capspozpose_928", 7, kInZorie, &photo},
    Row{"ZR_capspozpose_928", 13, kInZorie, &poseEnd<S::SOUND_ZORIENEWLAUGH>},
    // The umbrella: her laugh starts with the photo.
    Row{"ZR_Normalumbrelapose_933", 6, kInZorie,
        [](auto& r, auto& self) {
          effect(r, "zorieLaughNew");
          photo(r, self);
        }},
    Row{"ZR_Normalumbrelapose_933", 11, kInZorie, &poseEnd<S::SOUND_ZORIENEWLAUGH>},
    // The cut-out frame.
    Row{"ZR_Normalcutoutspozpose_937", 5, kInZorie,
        [](auto& r, auto&) { effect(r, "zorieLaughNew"); }},
    Row{"ZR_Normalcutoutspozpose_937", 6, kInZorie, &photo},
    Row{"ZR_Normalcutoutspozpose_937", 11, kInZorie, &poseEnd<S::SOUND_ZORIENEWLAUGH>},
    // The teddy.
    Row{"ZR_Normalteddyspoz_943", 5, kInZorie,
        [](auto& r, auto&) { effect(r, "zorieSevenSound"); }},
    Row{"ZR_Normalteddyspoz_943", 6, kInZorie, &photo},
    Row{"ZR_Normalteddyspoz_943", 11, kInZorie, &poseEnd<S::SOUND_ZORIESEVEN>},
    // The pinwheel: its whirr starts at the shutter.
    Row{"ZR_Normalwheelplaypose_949", 9, kInZorie, &photo},
    Row{"ZR_Normalwheelplaypose_949", 16, kInZorie, &poseEnd<S::SOUND_SUPRISEONE>},
    // The soap bubbles: the bubbles' own loop is the pose's sound.
    Row{"ZR_balloonblastpose_952", 12, kInZorie, &photo},
    Row{"ZR_balloonblastpose_952", 32, kInZorie, [](auto& r, auto&) { r.poseAnimNormalDone(); }},
    // The print in a slot has developed.
    Row{"Mc_photo_1073", 7, kInSlot, [](auto& r, auto&) { r.photoSaved(); }},
};

}  // namespace

std::span<const FrameActionRow<Step14_Lumora>> photoSessionFrameActions() { return kRows; }

void registerPhotoSessionActions(Library& library) {
  registerFrameActions<Step14_Lumora>(library, photoSessionFrameActions());
  // The print's paper lies as the camera was held when it first shows.
  library.registerAction("mc_paperphoto_1075", 1, [](Clip& self) {
    self.stop();
    self.gotoAndStop(sharedState(self).isCamFlip);
  });
}

}  // namespace lumora
