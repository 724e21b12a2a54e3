// The second chapter's four routes through the hall, played by pointer: the first visit (the
// phone, the designer, a door), the return from that branch with the other door, and the return
// from both with the chapter's end. The rooms behind the doors are stand-ins; each return is
// built from the shared state as the branch's last room leaves it.
#include "hub_fixture.h"
#include "scenes/template/chapter_score.h"
#include "shell/menu_screens.h"

namespace lumora::test {
namespace {

struct Route {
  const char* name;
  bool makeUpFirst;
  bool stylist;     // who styles the hair, chosen behind the make-up door
  int firstVisit;   // bar frames the hall moves on the first visit
  int secondVisit;  // and on the return from the first branch
};

// Back from the first branch with these on the clock, the bar and the score.
constexpr int kBackSeconds = 250;
constexpr int kBackBar = 70;
constexpr int kBackScore = 1500;
// Back from both with a bonus below the score: it is not cut.
constexpr int kLastSeconds = 100;

class HubRouteTest : public HubTest, public ::testing::WithParamInterface<Route> {
 protected:
  // Behind the make-up door: the choice, then the hand-over to the hair room.
  void chooseStylist(bool stylist) {
    untilStylistChoice();
    const int seconds = hub().levelTime;
    const std::string clock = text("txtTime");
    player().tick(100);  // the clock stands while the choice waits
    EXPECT_EQ(text("txtTime"), clock);
    const int clicks = starts(S::SOUND_SELSCREENBTN);
    player().tap(stylist ? "hairstylistMc" : "userMc");
    ASSERT_NE(nextRoom(), nullptr);
    EXPECT_EQ(state().currentLevel, stylist ? 3 : 4);
    EXPECT_EQ(state().lTime, seconds);
    EXPECT_EQ(nextRoom()->lTimeAtBuild, seconds);  // written before the room was built
    EXPECT_EQ(state().isHairStylist, stylist);
    EXPECT_EQ(state().isUserStylist, !stylist);
    EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), clicks + 1);  // the click, over the new room
  }
  // Behind the fashion door the designer's room follows the walk, without a click.
  void enterDesignerRoom() {
    const int clicks = starts(S::SOUND_SELSCREENBTN);
    tickUntil([&] { return nextRoom() != nullptr; }, 20, "the designer's room");
    EXPECT_EQ(state().currentLevel, 7);
    EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), clicks);
  }
};

TEST_P(HubRouteTest, TheChapterRunsThroughBothDoorsAndEndsWithItsPanel) {
  const Route& r = GetParam();
  startLevel(2);
  EXPECT_EQ(text("txtTime"), "07:00");
  EXPECT_EQ(text("scoreText"), "0");
  EXPECT_EQ(barFrame(), 1);
  EXPECT_EQ(clip("gameBar").totalFrames(), kBarFrames);

  // The phone call.
  takeTheCall();
  EXPECT_EQ(barFrame(), 11);
  EXPECT_EQ(hub().gameScore, 100);
  EXPECT_EQ(label("zorie"), "talkMobile");
  EXPECT_EQ(starts(S::SOUND_SELPOPUP), 1);
  picture("onThePhone");
  tickUntil([&] { return starts(S::SOUND_ZORIEOK) == 1; }, 100, "Zorie's OK on the phone");

  // The designer comes in, they greet each other, he is tapped and goes.
  tickUntilLabel("uncle", "lookAtZorie", 100);
  EXPECT_EQ(starts(S::SOUND_APPEAR), 1);
  tickUntilLabel("uncle", "hiSay", 100);
  picture("designerHi");
  greetTheDesigner();
  EXPECT_EQ(starts(S::SOUND_UNCLEHI), 1);
  EXPECT_EQ(starts(S::SOUND_APPEAR), 2);
  EXPECT_EQ(barFrame(), 13);
  EXPECT_EQ(label("hand1"), "bothHandLbl");
  EXPECT_FALSE(room()->part("makeUpDoor").filters().empty());
  EXPECT_FALSE(room()->part("fashionDoor").filters().empty());
  EXPECT_TRUE(sounding(S::SOUND_HIGHLIGHETDLOOP));

  // The first door, and on into the branch.
  goThrough(r.makeUpFirst ? "makeUpDoor" : "fashionDoor");
  if (r.makeUpFirst) {
    chooseStylist(r.stylist);
  } else {
    enterDesignerRoom();
  }
  EXPECT_FALSE(sounding(S::SOUND_HIGHLIGHETDLOOP));
  EXPECT_EQ(starts(S::SOUND_DOOROPEN), 1);
  EXPECT_EQ(state().barFrame, 1 + r.firstVisit);
  EXPECT_EQ(state().scoreGame, (r.makeUpFirst ? 5 : 4) * 100);

  // Back from that branch: the other door is offered on the 10th tick.
  if (r.makeUpFirst) state().babyHair = "styleHair";
  returnToHub(r.makeUpFirst, !r.makeUpFirst, kBackSeconds, kBackBar, kBackScore);
  EXPECT_EQ(text("txtTime"), clockText(kBackSeconds));
  EXPECT_EQ(text("scoreText"), std::to_string(kBackScore));
  EXPECT_EQ(barFrame(), kBackBar);
  const bool makeUpNow = !r.makeUpFirst;
  const std::string door = makeUpNow ? "makeUpDoor" : "fashionDoor";
  player().tick(9);
  EXPECT_TRUE(room()->part(door).filters().empty());
  player().tick(1);
  EXPECT_FALSE(room()->part(door).filters().empty());
  EXPECT_EQ(label("hand1"), makeUpNow ? "makeDoorLbl" : "fashionDoorLbl");
  EXPECT_FALSE(room()->part(makeUpNow ? "fashionDoor" : "makeUpDoor").mouseEnabled());
  goThrough(door);
  // Seen from behind as she walks, she shows the hair she has now.
  const auto* head = dynamic_cast<Clip*>(clip(makeUpNow ? "zorie1" : "zorie2").find("head"));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->currentLabel(), r.makeUpFirst ? "styleHair" : "normal");
  if (makeUpNow) {
    chooseStylist(r.stylist);
  } else {
    enterDesignerRoom();
  }
  EXPECT_EQ(state().barFrame, kBackBar + r.secondVisit);
  EXPECT_EQ(state().scoreGame, kBackScore + (makeUpNow ? 3 : 2) * 100);

  // Back from both: the closing words, the laugh, the bar full and the panel.
  returnToHub(true, true, kLastSeconds, kBackBar + 40, kBackScore + 900);
  tickUntilLabel("zorie", "mReadyTalk", 20);
  picture("closingWords");
  tickUntilLabel("zorie", "endLaugh", 50);
  EXPECT_EQ(barFrame(), kBarFrames);
  untilPanelLive();
  const int left = hub().levelTime;
  EXPECT_LT(left, kLastSeconds);  // the clock ran through the words and the laugh
  EXPECT_EQ(text("levelScore"), std::to_string(kBackScore + 900));
  EXPECT_EQ(text("bonusScore"), std::to_string(left * 20));
  EXPECT_DOUBLE_EQ(state().totalScore2, kBackScore + 900 + left * 20);
  EXPECT_EQ(state().star2, 3);
  EXPECT_EQ(state().scoreGame, 0);

  // The hall's panel has no hover sound over its Next.
  player().moveTo({20, 400});
  player().moveTo(*player().reachablePoint(room()->part("btnNext")));
  EXPECT_EQ(starts(S::SOUND_MOUSEOVER), 0);

  // Next shows the studio's card, whose Start builds the studio's set-up.
  player().tap("btnNext");
  ASSERT_NE(root().tutorial(), nullptr);
  EXPECT_EQ(root().tutorial()->currentFrame(), 14);
  EXPECT_EQ(state().currentLevel, 13);
  EXPECT_EQ(game().frame.views.back(), "14");
  tapOnTop("btnStart");
  EXPECT_NE(nextRoom(), nullptr);
  EXPECT_EQ(state().currentLevel, 13);
}

// The bar frames each route moves in the hall: the first right action of a visit made before
// anyone styles the hair is 10, then 4 with the stylist and 2 otherwise.
INSTANTIATE_TEST_SUITE_P(
    FourRoutes, HubRouteTest,
    ::testing::Values(Route{"MakeUpFirstWithTheStylist", true, true, 10 + 2 + 2 + 2 + 4, 4 + 4},
                      Route{"MakeUpFirstWithOwnStyling", true, false, 10 + 2 + 2 + 2 + 2, 2 + 2},
                      Route{"FashionFirstThenTheStylist", false, true, 10 + 2 + 2 + 2, 10 + 2 + 4},
                      Route{"FashionFirstThenOwnStyling", false, false, 10 + 2 + 2 + 2,
                            10 + 2 + 2}),
    [](const ::testing::TestParamInfo<Route>& route) { return std::string(route.param.name); });

}  // namespace
}  // namespace lumora::test
