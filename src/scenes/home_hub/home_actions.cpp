// Home's frame actions: what its animations do to the room on their frames. The TV's stop and
// the pressless parts of its symbols are in the manifest; the wish bubble's action is the
// template's.
#include <array>

#include "scenes/home_hub/home.h"
#include "scenes/template/frame_actions.h"

namespace lumora {
namespace {

using Row = FrameActionRow<Step1_Lumora>;

// Zorie's and the bunny's poses sit in their character, which sits in the room; the cartoon sits
// in the TV.
constexpr int kInCharacter = 2;
constexpr int kOnTv = 2;
constexpr int kPassesOfBallPlay = 2;  // a ball play ends on the pass after this many

void effect(Step1_Lumora& room, const char* name) { room.playEffects(name); }

// The remote's press, at its sixth frame: the TV follows the way Zorie is pressing.
void remoteReaches(Step1_Lumora& room, Clip& /*self*/) {
  const bool on = room.clip("zorie1").currentLabel() == "startTvAnim";
  room.clip("tvMc").gotoAndStop(on ? 2 : 1);
  room.clip("redMc").gotoAndStop(on ? 1 : 2);
  room.clip("greenMc").gotoAndStop(on ? 2 : 1);
}

void putBack(Step1_Lumora& room, const char* source) {
  auto& s = room.part(source);
  s.setVisible(true);
  s.setMouseEnabled(false);
}

// The third throw of Zorie's ball play: the phone starts to ring.
void zorieThrows(Step1_Lumora& room, Clip& /*self*/) {
  if (++room.loopCntH <= kPassesOfBallPlay) return;
  room.playEffects("mobileSound");
  room.clip("mobileMc").gotoAndStop(2);
}

const std::array kRows{
    Row{"FrogCartoon", 8, kOnTv, [](auto& r, auto&) { effect(r, "frogSound"); }},
    Row{"FrogCartoon", 43, kOnTv, [](auto& r, auto&) { effect(r, "frogSound"); }},

    Row{"homeSofaRemotePress", 5, kInCharacter,
        [](auto& r, auto&) { effect(r, "remoteBtnSound"); }},
    Row{"homeSofaRemotePress", 6, kInCharacter, &remoteReaches},
    Row{"homeSofaRemotePress", 7, kInCharacter, [](auto& r, auto&) { putBack(r, "remoteMc"); }},
    Row{"homeSofaRemotePress", 10, kInCharacter, [](auto& r, auto&) { r.startTvAnimDone(); }},

    Row{"homeSofaHiBunny", 4, kInCharacter, [](auto& r, auto&) { effect(r, "hiZorie"); }},
    Row{"homeSofaHiBunny", 30, kInCharacter, [](auto& r, auto&) { r.hiBunnyDone(); }},

    Row{"homeFloorBall", 8, kInCharacter, [](auto& r, auto&) { effect(r, "ballHit1"); }},
    Row{"homeFloorBall", 17, kInCharacter, &zorieThrows},
    Row{"homeFloorBall", 20, kInCharacter, [](auto& r, auto&) { effect(r, "ballHit2"); }},
    Row{"homeFloorBall", 25, kInCharacter,
        [](auto& r, auto&) {
          if (r.loopCntH <= kPassesOfBallPlay) return;
          r.loopCntH = 0;
          r.playWithBallDone();
        }},

    Row{"homeFloorPhoneCall", 2, kInCharacter, [](auto& r, auto&) { effect(r, "selScreenSound"); }},
    Row{"homeFloorPhoneCall", 43, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"homeFloorPhoneCall", 77, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"homeFloorPhoneCall", 83, kInCharacter, [](auto& r, auto&) { effect(r, "okPhotoSound"); }},
    Row{"homeFloorPhoneCall", 95, kInCharacter,
        [](auto& r, auto&) {
          r.clip("mobileMc").gotoAndStop(1);
          putBack(r, "mobileMc");
        }},
    Row{"homeFloorPhoneCall", 97, kInCharacter, [](auto& r, auto&) { r.talkMobileDone(); }},

    Row{"homeFloorLookPhone", 13, kInCharacter, [](auto& r, auto&) { r.lookAtMobileDone(); }},
    Row{"homeFloorHurray", 13, kInCharacter, [](auto& r, auto&) { r.hurraySayDone(); }},

    Row{"homeFloorItsTime", 3, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalk"); }},
    Row{"homeFloorItsTime", 34, kInCharacter, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"homeFloorItsTime", 36, kInCharacter, [](auto& r, auto&) { r.itsTimeDone(); }},

    Row{"bunnyHopIn", 7, kInCharacter, [](auto& r, auto&) { effect(r, "rabJumpSound"); }},
    Row{"bunnyHopIn", 13, kInCharacter, [](auto& r, auto&) { r.comeOutSideDone(); }},

    Row{"bunnyBallPlay", 17, kInCharacter,
        [](auto& r, auto&) {
          if (++r.loopCntH <= kPassesOfBallPlay) return;
          r.loopCntH = 0;
          r.rabBallLoopDone();
        }},
};

}  // namespace

std::span<const FrameActionRow<Step1_Lumora>> homeFrameActions() { return kRows; }

void registerHomeActions(Library& library) {
  registerFrameActions<Step1_Lumora>(library, homeFrameActions());
}

}  // namespace lumora
