// The studio's frame actions: what the photographer's visit, the props menu, the camera and
// Zorie's plays do to the room on their frames. Their stops and pressless parts are in the
// manifest. Beside them, each prop button hides itself as it appears while Zorie holds its prop,
// and the set's backdrop shows the one that the photo shoot left.
#include <algorithm>
#include <array>

#include "scenes/studio/studio.h"
#include "scenes/studio/studio_props.h"
#include "scenes/template/frame_actions.h"
#include "shell/audio/sound_controller.h"
#include "shell/shell_parts.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step13_Lumora>;

constexpr int kInRoom = 1;       // the visit, the menu and the camera are the room's children
constexpr int kInCharacter = 2;  // a play sits in Zorie's symbol, which sits in the room
constexpr int kInVisit = 3;      // the talk sits in the puppet, in the visit, in the room
constexpr int kPasses = 2;       // a play that passes ends on the pass after this many
constexpr int kTaken = 2;        // a prop button's frame while its prop is held

void effect(Step13_Lumora& room, const char* name) { room.playEffects(name); }

// The toy trumpet's and the violin's pass: twice more from "midLev", then on to the end.
bool anotherPass(Step13_Lumora& room, Clip& self) {
  if (++room.propsCnt <= kPasses) {
    self.gotoAndPlay("midLev");
    return true;
  }
  room.propsCnt = 0;
  return false;
}

void trumpetPass(Step13_Lumora& room, Clip& self) {
  if (room.propsCnt + 1 > kPasses) room.playEffects("trumpateSoundStop");
  anotherPass(room, self);
}

void violinPass(Step13_Lumora& room, Clip& self) { anotherPass(room, self); }

// The teddy's timeline goes round by itself; its third pass ends the play.
void teddyPass(Step13_Lumora& room, Clip& /*self*/) {
  if (++room.propsCnt <= kPasses) return;
  room.propsCnt = 0;
  room.dollAnimDone();
}

void poseWith(Step13_Lumora& room, const char* sound) {
  if (sound != nullptr) room.playEffects(sound);
  room.startPoseHold();
}

void laugh(Step13_Lumora& room, bool on) {
  auto* s = room.sound();
  if (s == nullptr) return;
  if (on) {
    s->playSound(SoundController_Lumora::SOUND_LAUGH);
  } else {
    s->stopSound(SoundController_Lumora::SOUND_LAUGH);
  }
}

const std::array kRows{
    // The photographer comes in, talks and goes.
    Row{"Mc_unclecam_968", 2, kInRoom, [](auto& r, auto&) { effect(r, "swishSound"); }},
    Row{"Mc_unclecam_968", 4, kInRoom, [](auto& r, auto&) { r.unckelTalkMidDone(); }},
    Row{"Mc_unclecam_968", 8, kInRoom, [](auto& r, auto&) { r.unckelTalkDone(); }},
    Row{"Unclenormalcopy2_974", 10, kInVisit, [](auto& r, auto&) { effect(r, "photoGraperTalk"); }},
    Row{"Unclenormalcopy2_974", 77, kInVisit, [](auto& r, auto&) { r.talkUnckleDone(); }},

    // The props menu opens and closes.
    Row{"Mc_btnappear_976", 1, kInRoom, [](auto& r, auto&) { effect(r, "appearSmall"); }},
    Row{"Mc_btnappear_976", 14, kInRoom, [](auto& r, auto&) { effect(r, "appearBig"); }},
    Row{"Mc_btnappear_976", 28, kInRoom, [](auto& r, auto&) { r.propsAnimDone(); }},
    Row{"Mc_btnappear_976", 46, kInRoom, [](auto& r, auto&) { effect(r, "appearSmall"); }},
    Row{"Mc_btnappear_976", 57, kInRoom, [](auto& r, auto&) { r.propsMidAnimDone(); }},

    Row{"mc_camerawithtrypod_966", 5, kInRoom, [](auto& r, auto&) { r.midUpCamDone(); }},

    // Her plays.
    Row{"ZR_pipaniplay_912", 12, kInCharacter, [](auto& r, auto&) { effect(r, "trumpateSound"); }},
    Row{"ZR_pipaniplay_912", 27, kInCharacter, &trumpetPass},
    Row{"ZR_pipaniplay_912", 30, kInCharacter, [](auto& r, auto&) { r.pompomAnimDone(); }},

    Row{"ZR_voilenplay_918", 4, kInCharacter, [](auto& r, auto&) { effect(r, "violineSound"); }},
    Row{"ZR_voilenplay_918", 21, kInCharacter, &violinPass},
    Row{"ZR_voilenplay_918", 30, kInCharacter,
        [](auto& r, auto&) {
          effect(r, "violineSoundStop");
          r.vallienAnimDone();
        }},

    Row{"ZR_Normalhartspoz_923", 5, kInCharacter,
        [](auto& r, auto&) { poseWith(r, "supriseSound"); }},
    Row{"ZR_Normalhartspoz_923", 10, kInCharacter, [](auto& r, auto&) { r.baloonAnimDone(); }},

    Row{"ZR_capspoz_926", 4, kInCharacter, [](auto& r, auto&) { effect(r, "zorieLaughNew"); }},
    Row{"ZR_capspoz_926", 7, kInCharacter, [](auto& r, auto&) { poseWith(r, nullptr); }},
    Row{"ZR_capspoz_926", 13, kInCharacter, [](auto& r, auto&) { r.hatAnimDone(); }},

    Row{"ZR_Normalumbrelaspoz_932", 5, kInCharacter,
        [](auto& r, auto&) { poseWith(r, "zorieLaughNew"); }},
    Row{"ZR_Normalumbrelaspoz_932", 10, kInCharacter, [](auto& r, auto&) { r.umbrellaAnimDone(); }},

    Row{"ZR_Normalcutoutspoz_936", 5, kInCharacter,
        [](auto& r, auto&) { poseWith(r, "zorieLaughNew"); }},
    Row{"ZR_Normalcutoutspoz_936", 10, kInCharacter, [](auto& r, auto&) { r.frameAnimDone(); }},

    Row{"ZR_Normalteddyplay_940", 4, kInCharacter,
        [](auto& r, auto&) { effect(r, "zorieLaughNew"); }},
    Row{"ZR_Normalteddyplay_940", 7, kInCharacter, [](auto& r, auto&) { effect(r, "toyLoop"); }},
    Row{"ZR_Normalteddyplay_940", 17, kInCharacter, &teddyPass},

    Row{"ZR_Normalwheelplay_946", 8, kInCharacter, [](auto& r, auto&) { poseWith(r, nullptr); }},
    Row{"ZR_Normalwheelplay_946", 14, kInCharacter, [](auto& r, auto&) { r.wheelAnimDone(); }},

    Row{"ZR_balloonblast_951", 20, kInCharacter, [](auto& r, auto&) { laugh(r, true); }},
    Row{"ZR_balloonblast_951", 32, kInCharacter,
        [](auto& r, auto&) {
          laugh(r, false);
          r.bubbleBrustAnimDone();
        }},
};

}  // namespace

std::span<const FrameActionRow<Step13_Lumora>> studioFrameActions() { return kRows; }

void registerStudioActions(Library& library) {
  registerFrameActions<Step13_Lumora>(library, studioFrameActions());
  // The set's backdrop shows the one the photo shoot left, read as the room is built (before its
  // init sets the number back to the studio's own); none chosen yet is the studio's own.
  library.registerAction("mc_whitescreen_1056", 1, [](Clip& self) {
    self.stop();
    self.setMouseChildren(false);
    self.gotoAndStop(std::max(1, sharedState(self).bgCount));
  });
  // Wherever the menu shows its buttons afresh, the prop that Zorie holds is not offered.
  for (const StudioProp& prop : studioProps()) {
    library.registerAction(prop.button, 1, [held = prop.held](Clip& self) {
      if (sharedState(self).*held) self.gotoAndStop(kTaken);
    });
  }
}

}  // namespace lumora
