// The fashion branch on the real art: the hall (level 2) and the branch's rooms that a test
// plays are real; every other level is a stand-in, a plain level that notes the clock it was
// handed. A room is entered as the story enters it: the room before it leaves the chapter's
// clock, bar and score (and the look and route flags) in the shared state and calls the root's
// startLevel(), with no card.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "home_hub/hub_fixture.h"
#include "scenes/home_hub/hub.h"
#include "shell/audio/sound_table.h"
#include "shell/level_host.h"
#include "support/room_game.h"

namespace lumora::test {

inline constexpr const char* kFashionStandIn = "FashionTestStandIn";
inline constexpr int kHubLevel = 2;

// What a room hands on: the clock's whole seconds, the bar's frame and the score.
struct HandOver {
  int seconds = 380;
  int bar = 9;
  int score = 400;
};

class FashionTest : public virtual RoomGameTest {
 protected:
  // The branch's rooms that the test plays, and their registration.
  [[nodiscard]] virtual std::set<int> roomsPlayed() const = 0;
  virtual void registerBranch(Library& library) = 0;

  void registerRooms(Library& library) override {
    registerHub(library);
    registerBranch(library);
    ArtBuilder b{library};
    auto standIn = b.symbol(kFashionStandIn);
    ArtBuilder::stopOn(*standIn, {1});
    b.add(standIn);
    library.registerClass(kFashionStandIn,
                          [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  }
  void SetUp() override {
    RoomGameTest::SetUp();
    root().setLevelSymbols([played = roomsPlayed()](int level) {
      return level == kHubLevel || played.count(level) == 1 ? Container_Lumora::levelSymbol(level)
                                                            : std::string(kFashionStandIn);
    });
  }

  // Builds `level` as the room before it leaves the chapter.
  void enter(int level, HandOver h) {
    SharedState& s = state();
    s.lTime = h.seconds;
    s.barFrame = h.bar;
    s.scoreGame = h.score;
    startLevel(level);
  }
  // Zorie dressed as the dressing room leaves her, the fashion branch done.
  void dressZorie() {
    SharedState& s = state();
    s.babyDressColor = "PinkDress";
    s.babyTopDress = "finalDress";
    s.babyFinalDressColor = "finalDress";
    s.babyLeg = "finalPantD";
    s.babyShoes = "finalShoes";
    s.babyHand = "finalHandD";
    s.isFashionScreen = true;
  }

  // The room built after the one played, or null while that one (or nothing) is shown.
  [[nodiscard]] TestLevel* standIn() const {
    auto* host = game_->root->container();
    return host != nullptr ? dynamic_cast<TestLevel*>(host->step()) : nullptr;
  }
  [[nodiscard]] Step2_Lumora* hub() const { return dynamic_cast<Step2_Lumora*>(room()); }

  // The hall's first visit by pointer, up to the walk through the fashion door: the phone call,
  // the designer's greeting, the door and Zorie carried to it.
  void throughTheFashionDoor() {
    startLevel(kHubLevel);
    tickUntilWish("wantMobile");
    player().tap("phoneMc");
    tapWithin("zorie");
    tickUntil([&] { return label("bubbleD") == "canAct"; }, 400, "the designer's wish");
    player().tap("uncle");
    tickUntil([&] { return label("uncle") == "blank"; }, 50, "the designer's going");
    player().tap("fashionDoor");
    tickUntilWish("pickFashion");
    player().tap("zorie");
    tapWithin("hitZorieFashionPlace");
  }

  // A point of the named part's box that lies in the box of none of `others`.
  [[nodiscard]] Point pointOnlyIn(const std::string& name,
                                  std::initializer_list<const char*> others) const {
    const Rect box = room()->part(name).boundsIn(nullptr);
    constexpr int kStep = 4;
    const int rows = static_cast<int>(box.height) / kStep;
    const int columns = static_cast<int>(box.width) / kStep;
    for (int row = 1; row < rows; ++row) {
      for (int column = 1; column < columns; ++column) {
        const Point p{box.x + column * kStep, box.y + row * kStep};
        bool alone = true;
        for (const char* other : others) {
          if (other != name && room()->part(other).boundsIn(nullptr).contains(p)) alone = false;
        }
        if (alone) return p;
      }
    }
    ADD_FAILURE() << name << " lies wholly inside the others";
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  [[nodiscard]] int trackStarts(int track) const {
    return startsOf(audio_, musicTable()[static_cast<std::size_t>(track)].asset);
  }
};

}  // namespace lumora::test
