// The waiting corner, level 5, played by pointer as a child plays it: each wish met from its
// bubble at rest. Shared by the corner's own fixture and the branch's routes, which play the
// room on from the hair rooms.
#pragma once

#include <string>

#include "scenes/hair_makeup/phone_call.h"
#include "support/room_game.h"

namespace lumora::test {

class PhoneCallSteps : public virtual RoomGameTest {
 protected:
  [[nodiscard]] Step5_Lumora& corner() const { return roomAs<Step5_Lumora>(); }
  [[nodiscard]] bool carrying() const { return corner().dragObject != nullptr; }

  // Where the phone and the box stand, to press them before they take presses.
  [[nodiscard]] Point where(const std::string& name) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  // The two wishes, each from its bubble at rest to its right action.
  void givePhone() {
    tickUntilWish("wantMobile", 100);
    picture("wantMobile");
    player().tap("mobileMc");
    picture("phoneCarried");
    tapWithin("hitZorie");
  }
  void untilBoxWish() { tickUntilWish("wantMakeupBox", 400); }
  void openBox() {
    picture("wantMakeupBox");
    player().tap("makeUpBoxMc");
  }
};

}  // namespace lumora::test
