// The make-up branch played by pointer from the hall back to the hall, through the real rooms as
// the game registers them: the hall's first visit and its stylist choice, the hair room chosen,
// the waiting corner and the make-up room. Nothing is set between the rooms: each takes what the
// one before it handed on. After every room the points and bar frames that it added, and the
// clock that the next one goes on with; at the end the look that results, worn in the hall.
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "home_hub/hub_fixture.h"
#include "makeup_branch_steps.h"
#include "scenes/fashion/designer_room.h"
#include "scenes/fashion/dress_colour.h"
#include "scenes/fashion/ironing.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "scenes/hair_makeup/own_styling.h"
#include "scenes/hair_makeup/phone_call.h"
#include "scenes/hair_makeup/salon.h"
#include "scenes/home_hub/home.h"
#include "scenes/home_hub/hub.h"
#include "scenes/template/chapter_score.h"

namespace lumora::test {
namespace {

constexpr int kHall = 2;
constexpr int kCorner = 5;
constexpr int kMakeupRoom = 6;
constexpr int kPoints = 100;  // every right action, in every room of the branch

// What one room adds: its right actions and the bar frames they move.
struct Leg {
  int level;
  int rightActions;
  int barFrames;
};

struct Route {
  const char* name;
  bool stylist;
  Leg hall;  // the first visit, up to the stylist choice
  Leg hair;
  Leg corner;
  Leg makeup;
  int shade;  // the shade put on of every kind
};

class BranchRouteTest : public HubSteps,
                        public MakeupBranchSteps,
                        public ::testing::WithParamInterface<Route> {
 protected:
  // Every room of the game, in the order in which the game registers them.
  void registerRooms(Library& library) override {
    registerHome(library);
    registerHub(library);
    registerSalon(library);
    registerOwnStyling(library);
    registerPhoneCall(library);
    registerMakeupRoom(library);
    registerDesignerRoom(library);
    registerDressColour(library);
    registerIroning(library);
  }

  // What a room starts from: its clock, its bar and its score.
  struct Start {
    int seconds;
    int bar;
    int score;
  };
  // The room just built, level `level`, shows the clock, the bar and the score that it starts
  // from: what the room before it handed on in the shared state, unless `fresh` is given.
  Start entered(int level, std::optional<Start> fresh = std::nullopt) {
    const SharedState& s = state();
    const Start in = fresh.value_or(Start{s.lTime, s.barFrame, s.scoreGame});
    EXPECT_EQ(s.currentLevel, level);
    EXPECT_NE(room(), nullptr) << "level " << level << " was not built";
    if (room() == nullptr) return in;
    EXPECT_EQ(room()->levelTime, in.seconds) << "level " << level;
    EXPECT_EQ(text("txtTime"), clockText(in.seconds)) << "level " << level;
    EXPECT_EQ(barFrame(), in.bar) << "level " << level;
    EXPECT_EQ(text("scoreText"), std::to_string(in.score)) << "level " << level;
    return in;
  }
  // The room of `leg` left by `leave` (its last right action or its way out) for level `next`:
  // what it added, and its clock handed on as it stood.
  void left(const Leg& leg, const Start& in, int next, const std::function<void()>& leave) {
    ASSERT_NE(room(), nullptr);
    const int seconds = room()->levelTime;
    EXPECT_LT(seconds, in.seconds) << "the clock ran in level " << leg.level;
    leave();
    const SharedState& s = state();
    EXPECT_EQ(s.currentLevel, next) << "after level " << leg.level;
    EXPECT_EQ(s.lTime, seconds) << "the clock handed on by level " << leg.level;
    EXPECT_EQ(s.scoreGame - in.score, leg.rightActions * kPoints) << "level " << leg.level;
    EXPECT_EQ(s.barFrame - in.bar, leg.barFrames) << "level " << leg.level;
    std::cout << "level " << leg.level << ": +" << s.scoreGame - in.score << " points, +"
              << s.barFrame - in.bar << " bar frames, " << seconds << " s handed on\n";
  }

  // The look symbols of that name that the room shown draws.
  [[nodiscard]] std::set<std::string> worn(const std::string& symbol) const {
    return MakeupRoomSteps::looks(symbol);
  }
};

TEST_P(BranchRouteTest, TheBranchPlaysFromTheHallThroughItsRoomsBackToTheHall) {
  const Route& r = GetParam();
  startLevel(kHall);
  ASSERT_EQ(hub().visit(), Step2_Lumora::Visit::First);
  const Start hall = entered(kHall, Start{kChapterSeconds, 1, 0});
  takeTheCall();
  greetTheDesigner();
  goThrough("makeUpDoor");
  untilStylistChoice();
  left(r.hall, hall, r.hair.level, [&] { player().tap(r.stylist ? "hairstylistMc" : "userMc"); });

  const Start hair = entered(r.hair.level);
  playHair(r.stylist);
  picture("hairDone");
  left(r.hair, hair, kCorner, [&] { player().tap("makeupRoomMc"); });
  EXPECT_EQ(state().babyHair, "styleHair");

  const Start corner = entered(kCorner);
  givePhone();
  untilBoxWish();
  left(r.corner, corner, kMakeupRoom, [&] { openBox(); });

  const Start makeup = entered(kMakeupRoom);
  MakeupRoomSteps::untilMenu();
  everyKind(r.shade);
  finishMakeup();
  left(r.makeup, makeup, kHall, [&] { player().tap("backToScreen"); });

  // The look that results, in the shared state and on the hall's Zorie.
  const SharedState& s = state();
  EXPECT_EQ(s.babyHair, "styleHair");
  EXPECT_EQ(s.babyLips, MakeupRoomSteps::shade(kLipstick, r.shade));
  EXPECT_EQ(s.eyeLiner, MakeupRoomSteps::shade(kEyeLiner, r.shade));
  EXPECT_EQ(s.eyeLashesh, MakeupRoomSteps::shade(kEyeLashes, r.shade));
  const std::string foundation = MakeupRoomSteps::shade(kFoundation, r.shade);
  EXPECT_EQ(s.babyFoundation, foundation);
  EXPECT_EQ(s.babyFoundationL, foundation);
  EXPECT_EQ(s.babyFoundationR, foundation);

  entered(kHall);
  ASSERT_NE(dynamic_cast<Step2_Lumora*>(room()), nullptr);
  EXPECT_EQ(hub().visit(), Step2_Lumora::Visit::BackFromMakeUp);
  EXPECT_EQ(worn("ZorieLipsLook"), std::set<std::string>{s.babyLips});
  EXPECT_EQ(worn("ZorieEyeLinerLook"), std::set<std::string>{s.eyeLiner});
  EXPECT_EQ(worn("ZorieLashesLook"), std::set<std::string>{s.eyeLashesh});
  EXPECT_EQ(worn("ZorieCheekLook"), std::set<std::string>{foundation});
  std::set<std::string> hairShown = worn("ZorieHairLook");
  hairShown.merge(worn("ZorieHairLook2"));
  EXPECT_EQ(hairShown, std::set<std::string>{"styleHair"});
  picture("backInTheHall");

  // Back from make-up, the hall offers the fashion door only.
  player().tick(10);
  EXPECT_FALSE(room()->part("fashionDoor").filters().empty());
  EXPECT_EQ(label("hand1"), "fashionDoorLbl");
  EXPECT_FALSE(room()->part("makeUpDoor").mouseEnabled());
  std::cout << r.name << ": back in the hall with " << s.lTime << " of " << kChapterSeconds
            << " seconds left\n";
}

// Each right action is worth 100 points. In the hall the call moves the bar 10 frames, the
// designer, the door and the drop 2 each, and the choice 4 for the stylist or 2 for own styling;
// behind the door the salon moves it 4 a right action, own styling and the corner 2, and the
// make-up room 3 after the stylist and 2 after own styling, for each of its six.
INSTANTIATE_TEST_SUITE_P(
    TwoRoutes, BranchRouteTest,
    ::testing::Values(Route{"TheStylist", true, Leg{kHall, 5, 10 + 2 + 2 + 2 + 4}, Leg{3, 12, 48},
                            Leg{kCorner, 2, 4}, Leg{kMakeupRoom, 6, 18}, 3},
                      Route{"OwnStyling", false, Leg{kHall, 5, 10 + 2 + 2 + 2 + 2}, Leg{4, 29, 58},
                            Leg{kCorner, 2, 4}, Leg{kMakeupRoom, 6, 12}, 5}),
    [](const ::testing::TestParamInfo<Route>& route) { return std::string(route.param.name); });

}  // namespace
}  // namespace lumora::test
