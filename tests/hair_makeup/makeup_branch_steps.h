// The make-up branch played by pointer from the hair room that the hall's choice built back to
// the hall: the hair room, the waiting corner and the make-up room, each room taking what the one
// before it handed on. Shared by the branch's routes and the plays of the whole story.
#pragma once

#include "makeup_room_steps.h"
#include "own_styling_steps.h"
#include "phone_call_steps.h"
#include "stylist_salon_steps.h"

namespace lumora::test {

class MakeupBranchSteps : public StylistSalonSteps,
                          public OwnStylingSteps,
                          public PhoneCallSteps,
                          public MakeupRoomSteps {
 protected:
  // The hair room of the choice played up to its way to the make-up room.
  void playHair(bool stylist) {
    if (stylist) {
      StylistSalonSteps::untilStep(12);
      StylistSalonSteps::untilWish("wantMakeupRoom");
    } else {
      OwnStylingSteps::playUntil("exit");
    }
  }
  // The laugh over the four kinds, and the star panel when the fashion branch is still to come.
  void finishMakeup() {
    untilLaughEnds();
    if (!state().isFashionScreen) collectStar();
  }
  // From the hair room to the hall: every kind of make-up put on with shade `shade`.
  void playBranch(bool stylist, int shade) {
    playHair(stylist);
    picture("hairDone");
    player().tap("makeupRoomMc");
    givePhone();
    untilBoxWish();
    PhoneCallSteps::openBox();
    MakeupRoomSteps::untilMenu();
    everyKind(shade);
    finishMakeup();
    player().tap("backToScreen");
  }
};

}  // namespace lumora::test
