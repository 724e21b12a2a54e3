// The hall, level 2, on the real art, with a stand-in for every room behind its doors and for
// the studio: a plain level that notes the clock it was handed. Each step of a visit is played by
// pointer, as a child plays it, so that a test can play the story up to the moment it is about.
#pragma once

#include <string>

#include "scenes/home_hub/hub.h"
#include "support/room_game.h"

namespace lumora::test {

inline constexpr const char* kNextRoom = "HubTestNextRoom";

// The rooms' frame counts that the hall relies on: the second chapter's bar, in every one of its
// rooms, and its clock.
inline constexpr int kBarFrames = 160;
inline constexpr int kChapterSeconds = 420;

// The hall's first visit, step by step, by pointer: also played by the routes that go on into
// the real rooms behind its doors.
class HubSteps : public virtual RoomGameTest {
 protected:
  [[nodiscard]] Step2_Lumora& hub() const { return roomAs<Step2_Lumora>(); }

  void takeTheCall() {
    tickUntilWish("wantMobile");
    picture("wantMobile");
    player().tap("phoneMc");
    tapWithin("zorie");
  }
  void greetTheDesigner() {
    tickUntil([&] { return label("bubbleD") == "canAct"; }, 400, "the designer's wish");
    picture("clickUncle");
    player().tap("uncle");
    tickUntil([&] { return label("uncle") == "blank"; }, 50, "the designer's going");
  }
  // A door tapped and Zorie carried to it, up to the end of her walk.
  void goThrough(const std::string& door) {
    picture("doors");
    player().tap(door);
    const bool makeUp = door == "makeUpDoor";
    tickUntilWish(makeUp ? "pickMakeup" : "pickFashion");
    picture(makeUp ? "pickMakeup" : "pickFashion");
    player().tap("zorie");
    picture("carried");
    tapWithin(makeUp ? "hitZorieMakeUpPlace" : "hitZorieFashionPlace");
    picture("walk");
  }
  void untilStylistChoice() {
    tickUntil([&] { return room() != nullptr && hub().nextActionH == "randomAction"; }, 50,
              "the stylist choice");
    picture("stylistChoice");
  }
  // Behind the make-up door: the stylist or Zorie herself chosen, which builds the hair room.
  void chooseWhoStyles(bool stylist) {
    untilStylistChoice();
    player().tap(stylist ? "hairstylistMc" : "userMc");
  }
  // Back from a branch: the door still to go through lit and offered.
  void untilDoorOffered(const std::string& door) {
    tickUntil([&] { return !room()->part(door).filters().empty(); }, 20, door + " offered");
  }
};

class HubTest : public HubSteps {
 protected:
  void registerRooms(Library& library) override {
    registerHub(library);
    ArtBuilder b{library};
    auto next = b.symbol(kNextRoom);
    ArtBuilder::stopOn(*next, {1});
    b.add(next);
    library.registerClass(kNextRoom,
                          [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  }
  void SetUp() override {
    RoomGameTest::SetUp();
    root().setLevelSymbols(
        [](int level) { return level == 2 ? std::string(Step2_Lumora::kSymbol) : kNextRoom; });
  }

  // The room that the hall handed over to, or null while the hall (or nothing) is shown.
  [[nodiscard]] TestLevel* nextRoom() {
    auto* host = root().container();
    return host != nullptr ? dynamic_cast<TestLevel*>(host->step()) : nullptr;
  }

  // A return to the hall, as the last room of a branch hands the chapter back.
  void returnToHub(bool makeUpDone, bool fashionDone, int seconds, int bar, int score) {
    state().isMakeUpScreen = makeUpDone;
    state().isFashionScreen = fashionDone;
    state().lTime = seconds;
    state().barFrame = bar;
    state().scoreGame = score;
    startLevel(2);
  }
};

}  // namespace lumora::test
