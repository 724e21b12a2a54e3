// The make-up room played by pointer on the real art: from the waiting corner's hand-over through
// the four kinds, Done, the laugh and, on the route that still has the fashion branch to come,
// the star panel, back to the real hall with the branch done and the new look on Zorie.
#include <iostream>

#include "makeup_room_fixture.h"

namespace lumora::test {
namespace {

// Plays the same visit twice, once per route, and compares the room after each tap with totals the
// test keeps itself. Each route says who did the hair, whether fashion came first and how far the
// bar moves; a table gives the shade and the symbols to look up for each kind. The kinds run in
// table order in one room, so score, bar and looks build up from one to the next. What the room
// hands on is then read from the shared state and from the hall that replaces it.
struct Route {
  const char* name;
  bool stylist;
  bool fashionDone;
  int barStep;  // every right action moves the bar this far
};

class MakeupRoomRouteTest : public MakeupRoomTest, public ::testing::WithParamInterface<Route> {};

// The look symbols on Zorie's face and the make-up artist's tool of each kind.
struct KindLook {
  MakeupKindIndex kind;
  int shade;
  const char* tool;
  const char* onHer;
};
// Foundation has to stay first, because the test expects Done to score only in that row. The
// shades differ from row to row, and lipstick 6 is named again in the check on the hall's Zorie,
// so the two change together.
constexpr KindLook kLooks[] = {
    {kFoundation, 3, "MakeupBrushTool", "ZorieCheekLook"},
    {kEyeLashes, 5, "MakeupWandTool", "ZorieLashesLook"},
    {kEyeLiner, 2, "MakeupPencilTool", "ZorieEyeLinerLook"},
    {kLipstick, 6, "MakeupLipstickTool", "ZorieLipsLook"},
};

TEST_P(MakeupRoomRouteTest, EveryKindGoesOnAndTheWayBackHandsTheChapterToTheHall) {
  const Route& r = GetParam();
  const int stars = state().taskupStar;
  enter({.seconds = 300,
         .bar = 40,
         .score = 1100,
         .stylist = r.stylist,
         .fashionDone = r.fashionDone});
  EXPECT_EQ(text("txtTime"), "05:00");
  EXPECT_EQ(text("scoreText"), "1100");
  EXPECT_EQ(text("starText"), std::to_string(stars));
  EXPECT_EQ(barFrame(), 40);
  EXPECT_EQ(label("selectionMenuIcon"), "blank");
  EXPECT_EQ(label("subMenuIcon"), "blank");
  EXPECT_EQ(label("backToScreen"), "blank");
  EXPECT_FALSE(room()->part("doneMc").visible());
  EXPECT_EQ(label("zorie"), "normal");
  picture("start");

  // Nine ticks and then one pin the exact tick: a menu coming earlier fails the first check, a
  // later one the second.
  player().tick(9);
  EXPECT_EQ(label("selectionMenuIcon"), "blank");
  player().tick(1);
  EXPECT_EQ(clip("selectionMenuIcon").currentFrame(), 1) << "the menu comes on the 10th tick";
  EXPECT_TRUE(sounding(S::SOUND_APPEARONE));
  untilMenu();
  EXPECT_FALSE(sounding(S::SOUND_APPEARONE));
  picture("menu");

  int score = 1100;
  int bar = 40;
  for (const KindLook& k : kLooks) {
    const MakeupKind& kind = makeupKinds().at(k.kind);
    const std::string wanted = shade(k.kind, k.shade);
    openKind(k.kind);
    for (int n = 1; n <= kShadesPerKind; ++n) EXPECT_EQ(slot(n), shade(k.kind, n));
    picture(std::string("palette-") + kind.frame);
    player().tap(button(k.shade));
    EXPECT_EQ(label(kind.copy), wanted);
    EXPECT_EQ(slot(k.shade), "blank");
    EXPECT_EQ(label("hand1"), kind.hint);
    player().tap(kind.place);
    EXPECT_EQ(label("zorie"), kind.animation);
    // This asks only that the shade is among the labels found under the tool's symbol, while the
    // check on her face below allows no other label beside it.
    EXPECT_EQ(looks(k.tool).count(wanted), 1U) << "the artist's hand holds the shade chosen";
    player().tick(3);
    picture(std::string("applying-") + kind.frame);
    score += 100;
    bar += r.barStep;
    // Score and bar move with the drop, while her animation still runs. On the stylist's route the
    // foundation takes them from 1100 and 40 to 1200 and 43, and its Done to 1300 and 46.
    EXPECT_EQ(makeup().gameScore, score);
    EXPECT_EQ(barFrame(), bar);
    EXPECT_EQ(label("hand1"), "blank");
    tickUntilLabel("zorie", "normal", 80);
    EXPECT_EQ(state().*kind.look, wanted);
    EXPECT_EQ(looks(k.onHer), std::set<std::string>{wanted}) << "her face shows it at once";
    EXPECT_EQ(slot(k.shade), wanted) << "the shade is back in its slot";
    EXPECT_TRUE(room()->part("doneMc").visible());
    if (k.kind == kFoundation) {
      EXPECT_EQ(state().babyFoundationL, wanted);
      EXPECT_EQ(state().babyFoundationR, wanted);
    }
    player().tap("doneMc");
    if (k.kind == kFoundation) {
      score += 100;
      bar += r.barStep;
    }
    EXPECT_EQ(makeup().gameScore, score) << "Done scores the first time only";
    untilMenu();
  }
  EXPECT_EQ(label("zorie"), "laugh") << "all four on: she laughs as the menu settles";
  EXPECT_TRUE(sounding(S::SOUND_LAUGH));
  picture("laugh");
  untilLaughEnds();
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_FALSE(sounding(S::SOUND_LAUGH));
  // The level-up sound stands for the star panel, which comes only while the fashion branch is
  // still to be played; on the other route the panel has to be at its first frame without a tap.
  EXPECT_EQ(starts(S::SOUND_LEVELUP), r.fashionDone ? 0 : 1);
  if (!r.fashionDone) {
    tickUntilLabel("taskUp", "end", 30);
    EXPECT_EQ(label("scoreBox"), "beautiful");
    picture("starPanel");
    player().tap("btnNextTS");
    player().tick(kFlightTicks);
    EXPECT_EQ(state().taskupStar, stars + 1);
    EXPECT_EQ(text("starText"), std::to_string(stars + 1));
  }
  EXPECT_EQ(clip("taskUp").currentFrame(), 1);
  picture("wayBack");

  // Read before the tap, since the make-up room is gone once the hall stands in its place.
  const int seconds = makeup().levelTime;
  const int clicks = starts(S::SOUND_SELSCREENBTN);
  player().tap("backToScreen");
  ASSERT_NE(dynamic_cast<Step2_Lumora*>(room()), nullptr) << "the hall replaces the room";
  EXPECT_EQ(state().currentLevel, kHall);
  EXPECT_TRUE(state().isMakeUpScreen);
  EXPECT_EQ(state().lTime, seconds);
  // Six right actions: four kinds, one Done and the way back itself. The loop ends at 1600, and
  // the last tap makes it 1700, with the bar at 58 on the stylist's route and 52 on the other.
  EXPECT_EQ(state().scoreGame, 1100 + 600);
  EXPECT_EQ(state().barFrame, 40 + 6 * r.barStep);
  EXPECT_EQ(barFrame(), 40 + 6 * r.barStep);
  EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), clicks + 1) << "the click over the hall";
  EXPECT_EQ(roomAs<Step2_Lumora>().visit(),
            r.fashionDone ? Step2_Lumora::Visit::BothDone : Step2_Lumora::Visit::BackFromMakeUp);
  EXPECT_EQ(looks("ZorieLipsLook"), std::set<std::string>{shade(kLipstick, 6)})
      << "the hall's Zorie wears the lipstick";
  picture("hall");
  std::cout << r.name << ": back in the hall with " << seconds << " seconds left\n";
}

INSTANTIATE_TEST_SUITE_P(Routes, MakeupRoomRouteTest,
                         ::testing::Values(Route{"stylist, fashion to come", true, false, 3},
                                           Route{"own styling, fashion done", false, true, 2}),
                         [](const auto& param) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so the route's readable name, with its spaces and comma, can't serve
                           // here.
                           return std::string(param.param.stylist ? "Stylist" : "OwnStyling") +
                                  (param.param.fashionDone ? "FashionDone" : "FashionToCome");
                         });

}  // namespace
}  // namespace lumora::test
