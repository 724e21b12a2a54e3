// The make-up room, level 6, on the real art, entered as the waiting corner leaves it, with the
// real hall behind its way back; every other level is a stand-in. Each step is played by
// pointer, as a child plays it: a kind opened, a shade picked and put on, Done, the laugh.
#pragma once

#include <set>
#include <string>

#include "makeup_room_steps.h"
#include "salon_fixture.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "scenes/home_hub/hub.h"
#include "shell/audio/sound_table.h"

namespace lumora::test {

// What the waiting corner hands on, late in the branch.
struct FromCorner {
  int seconds = 300;
  int bar = 40;
  int score = 1100;
  bool stylist = true;       // who did the hair behind the make-up door
  bool fashionDone = false;  // the fashion branch came first
};

class MakeupRoomTest : public SalonTest, public MakeupRoomSteps {
 protected:
  static constexpr int kRoom = 6;
  static constexpr int kHall = 2;

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kHall, kRoom}; }
  void registerBranch(Library& library) override {
    registerMakeupRoom(library);
    registerHub(library);
  }

  // The corner's jump: its clock, bar and score, the styled hair, the route flags, and the
  // corner's track begun again right after the room is built.
  void enter(FromCorner c = {}) {
    SharedState& s = state();
    s.lTime = c.seconds;
    s.barFrame = c.bar;
    s.scoreGame = c.score;
    s.isHairStylist = c.stylist;
    s.isUserStylist = !c.stylist;
    s.isFashionScreen = c.fashionDone;
    s.babyHair = "styleHair";
    startLevel(kRoom);
    game().sound().playMusic(SoundController_Lumora::MUSIC_INGAME5);
  }
};

}  // namespace lumora::test
