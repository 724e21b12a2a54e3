// The make-up branch on the real art, entered as the hall hands it over at the stylist choice:
// the hall's clock, bar and score in the shared state, the route flag of the choice, and the
// room built by the root's startLevel(), with no card. The rooms that a test plays are its own;
// every other level is a stand-in, a plain level that notes the clock it was handed.
#pragma once

#include <set>
#include <string>

#include "shell/level_host.h"
#include "support/room_game.h"

namespace lumora::test {

inline constexpr const char* kBranchStandIn = "SalonTestStandIn";

// What the hall hands on at the stylist choice of its first visit, the make-up door taken first:
// the call 10 bar frames, the designer, the door and the drop 2 each, the choice 4 for the
// stylist or 2 for own styling, from the bar's frame 1; five right actions.
struct HubHandOver {
  int seconds = 400;
  int bar = 19;
  int score = 500;

  static HubHandOver forStylist() { return {400, 21, 500}; }
};

class SalonTest : public virtual RoomGameTest {
 protected:
  // The branch's rooms that the test plays, and their registration.
  [[nodiscard]] virtual std::set<int> roomsPlayed() const = 0;
  virtual void registerBranch(Library& library) = 0;

  void registerRooms(Library& library) override {
    registerBranch(library);
    ArtBuilder b{library};
    auto standIn = b.symbol(kBranchStandIn);
    ArtBuilder::stopOn(*standIn, {1});
    b.add(standIn);
    library.registerClass(kBranchStandIn,
                          [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  }
  void SetUp() override {
    RoomGameTest::SetUp();
    root().setLevelSymbols([played = roomsPlayed()](int level) {
      return played.count(level) == 1 ? Container_Lumora::levelSymbol(level)
                                      : std::string(kBranchStandIn);
    });
  }

  // The hall's hand-over to level 3 (the stylist) or 4 (own styling).
  void enterFromHub(int level, HubHandOver h = {}) {
    SharedState& s = state();
    s.lTime = h.seconds;
    s.barFrame = h.bar;
    s.scoreGame = h.score;
    s.isHairStylist = level == 3;
    s.isUserStylist = level == 4;
    startLevel(level);
  }

  // The room built after the one played, or null while that one (or nothing) is shown.
  [[nodiscard]] TestLevel* standIn() {
    auto* host = root().container();
    return host != nullptr ? dynamic_cast<TestLevel*>(host->step()) : nullptr;
  }
};

}  // namespace lumora::test
