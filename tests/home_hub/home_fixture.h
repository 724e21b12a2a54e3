// Home, level 1, on the real art: each wish met by pointer as a child would meet it, so that a
// test can play the story up to the moment it is about. The steps are shared with the tests
// that play on from home into the rest of the story.
#pragma once

#include <functional>

#include "scenes/home_hub/home.h"
#include "support/room_game.h"

namespace lumora::test {

class HomeSteps : public virtual RoomGameTest {
 protected:
  [[nodiscard]] Step1_Lumora& home() const { return roomAs<Step1_Lumora>(); }

  // Wishes 1 to 9, each from the wish's bubble at rest to the next wish's request.
  void sitOnSofa() {
    tickUntilWish("wantSofa");
    picture("wantSofa");
    player().tap("zorie");
    tapWithin("hitZorie1Place");
  }
  void switchOn() {
    tickUntilWish("wantOnSwitch");
    picture("wantOnSwitch");
    player().tap("hitSwitchPlace");
  }
  void remoteOn() {
    tickUntilWish("wantRemoteOn");
    picture("wantRemoteOn");
    player().tap("remoteMc");
    tapWithin("zorie1");
  }
  void ballToBunny() {
    tickUntilWish("wantBunnyBall");
    picture("wantBunnyBall");
    player().tap("ballMc");
    tapWithin("rab");
  }
  void remoteOff() {
    tickUntilWish("wantRemoteOff");
    picture("wantRemoteOff");
    player().tap("remoteMc");
    tapWithin("zorie1");
  }
  void switchOff() {
    tickUntilWish("wantOffSwitch");
    picture("wantOffSwitch");
    player().tap("hitSwitchPlace");
  }
  void sitOnFloor() {
    tickUntilWish("wantFloor");
    picture("wantFloor");
    player().tap("zorie1");
    tapWithin("hitZorie2Place");
  }
  void ballToZorie() {
    tickUntilWish("wantBall");
    picture("wantBall");
    player().tap("ballMc");
    tapWithin("zorie2");
  }
  void phoneToZorie() {
    tickUntilWish("wantMobile");
    picture("wantMobile");
    player().tap("mobileMc");
    tapWithin("zorie2");
  }
  // Plays the story up to the request of wish `wish` (1 to 9).
  void untilWish(int wish) {
    const std::function<void()> steps[] = {[this] { sitOnSofa(); },  [this] { switchOn(); },
                                           [this] { remoteOn(); },   [this] { ballToBunny(); },
                                           [this] { remoteOff(); },  [this] { switchOff(); },
                                           [this] { sitOnFloor(); }, [this] { ballToZorie(); }};
    for (int i = 0; i + 1 < wish; ++i) steps[i]();
  }
  // All nine wishes from the start, up to the panel.
  void playChapter() {
    untilWish(9);
    phoneToZorie();
    untilPanelLive();
  }

  // The TV as its three symbols show it: switch, screen, red lamp, green lamp.
  [[nodiscard]] std::string tv() const {
    return std::to_string(clip("switchBtn").currentFrame()) +
           std::to_string(clip("tvMc").currentFrame()) +
           std::to_string(clip("redMc").currentFrame()) +
           std::to_string(clip("greenMc").currentFrame());
  }
};

class HomeTest : public HomeSteps {
 protected:
  void registerRooms(Library& library) override { registerHome(library); }
};

}  // namespace lumora::test
