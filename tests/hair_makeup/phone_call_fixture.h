// The waiting corner, level 5, on the real art, entered as the hair rooms leave it, with the
// make-up room behind it a stand-in that notes the clock it was handed. Each wish is met by
// pointer, as a child meets it.
#pragma once

#include <set>
#include <string>

#include "phone_call_steps.h"
#include "salon_fixture.h"
#include "scenes/hair_makeup/phone_call.h"
#include "shell/audio/sound_table.h"

namespace lumora::test {

// What the hair room hands on, in the middle of the chapter.
struct Carried {
  int seconds = 250;
  int bar = 60;
  int score = 700;
};

class PhoneCallTest : public SalonTest, public PhoneCallSteps {
 protected:
  static constexpr int kRoom = 5;

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerPhoneCall(library); }

  // The jump from the hair room's make-up-room icon: its clock, bar and score, the styled hair
  // and the choice of who styled it.
  void enter(Carried c = {}) {
    SharedState& s = state();
    s.lTime = c.seconds;
    s.barFrame = c.bar;
    s.scoreGame = c.score;
    s.isHairStylist = true;
    s.isUserStylist = false;
    s.babyHair = "styleHair";
    startLevel(kRoom);
  }

  // The make-up room, built after the corner, or null while the corner (or nothing) is shown.
  [[nodiscard]] TestLevel* makeupRoom() { return standIn(); }

  static constexpr Point kOnTheRug{560, 440};  // far from Zorie, the phone and the box
  static constexpr Point kPauseButton{760, 32};

  [[nodiscard]] int trackStarts() const {
    return startsOf(audio_, musicTable()[SoundController_Lumora::MUSIC_INGAME5].asset);
  }
};

}  // namespace lumora::test
