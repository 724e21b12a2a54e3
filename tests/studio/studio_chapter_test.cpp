// The third chapter played by pointer through its two real rooms: the studio card's Start, the
// studio made ready, a set of photos, Back to the studio for another prop, a second set, the
// finish, the chapter's panel and the win screen; the backdrop chosen in the shoot, hanging in the
// studio when Zorie comes back; and the panel's Replay, which starts the studio afresh. Nothing is
// set between the rooms: each takes what the one before it handed on.
#include <iostream>

#include "photo_session_fixture.h"
#include "shell/audio/sound_table.h"
#include "shell/level_host.h"
#include "shell/menu_screens.h"
#include "studio_fixture.h"

namespace lumora::test {
namespace {

constexpr int kFullBar = 100;  // the finish fills the chapter's bar

class StudioChapterTest : public StudioTest, public PhotoSessionTest {
 protected:
  void registerRooms(Library& library) override {
    registerStudio(library);
    registerPhotoSession(library);
  }
  // Both rooms real: the game as the photo shoot's tests build it, with the studio's level real.
  void SetUp() override {
    PhotoSessionTest::SetUp();
    root().setLevelSymbols([](int level) { return Container_Lumora::levelSymbol(level); });
  }
  void TearDown() override { PhotoSessionTest::TearDown(); }

  [[nodiscard]] bool inStudio() const { return dynamic_cast<Step13_Lumora*>(room()) != nullptr; }

  // The room just built goes on from the clock, the bar and the score that were handed on.
  void expectHandedOn(const char* where) {
    const SharedState& s = state();
    ASSERT_NE(room(), nullptr) << where;
    EXPECT_EQ(room()->levelTime, s.lTime) << where;
    EXPECT_EQ(room()->gameScore, s.scoreGame) << where;
    EXPECT_EQ(barFrame(), s.barFrame) << where;
    std::cout << where << ": " << s.lTime << " s, bar frame " << s.barFrame << ", " << s.scoreGame
              << " points\n";
  }

  // The studio card, as the hall's chapter panel leaves it, and its Start: Zorie in the look
  // that the second chapter gave her.
  void startFromTheCard() {
    SharedState& s = state();
    s.babyHair = "styleHair";
    s.babyFoundation = s.babyFoundationL = s.babyFoundationR = "fr_foundation4";
    s.eyeLashesh = "fr_eyeLashesh2";
    s.eyeLiner = "fr_eyeLiner5";
    s.babyLips = "fr_lipstick3";
    s.babyDressColor = "PupleDress";
    s.babyTopDress = s.babyFinalDressColor = "finalDress";
    s.babyLeg = "finalPantD";
    s.babyShoes = "finalShoes";
    s.babyHand = "finalHandD";
    s.currentLevel = kRoom;
    root().createTutorial();
    picture("card");
    tapOnTop("btnStart");
    ASSERT_TRUE(inStudio());
  }
};

TEST_F(StudioChapterTest, TheChapterPlaysFromTheCardThroughBothRoomsAndBackToTheWinScreen) {
  startFromTheCard();
  EXPECT_EQ(startsOf(audio_, musicTable()[static_cast<std::size_t>(S::MUSIC_INGAME13)].asset), 1);
  untilLampsOffered();
  switchOnLamps();
  dressTheSetWith(kCap);
  expectHandedOn("the first shoot");
  EXPECT_EQ(label("zorie"), studioProp(kCap).shootRest);
  takeBackdrop();
  takeSet();
  picture("firstSet");

  // Back: the studio again, Zorie still in her cap, the box offered at once for another prop.
  player().tap("backMc");
  ASSERT_TRUE(inStudio());
  expectHandedOn("back in the studio");
  EXPECT_TRUE(state().isHat);
  EXPECT_EQ(label("zorie"), studioProp(kCap).rest);
  tickUntil([&] { return StudioTest::studio().nextActionH == "boxOpen"; }, 20, "the box offered");
  dressTheSetWith(kBalloon);
  expectHandedOn("the second shoot");
  EXPECT_FALSE(state().isHat);
  EXPECT_EQ(label("zorie"), studioProp(kBalloon).shootRest);
  takeBackdrop();
  takeSet();

  // The finish fills the bar; the panel pays for the seconds used; Next shows the win screen.
  finishChapter();
  const int score = shoot().gameScore;  // the finish scored too
  EXPECT_EQ(barFrame(), kFullBar);
  const int seconds = shoot().levelTime;
  EXPECT_EQ(state().totalScore3, score + seconds * 5);
  EXPECT_GE(state().star3, 1);
  picture("panel");
  player().tap("btnNext");
  ASSERT_NE(root().youWin(), nullptr);
  EXPECT_EQ(root().GameState, "win");
  picture("win");
  std::cout << "the chapter: " << score << " points and " << seconds << " s, total "
            << state().totalScore3 << ", " << state().star3 << " stars\n";
}

// Back from the shoot, the studio's set hangs the backdrop that the shoot showed last; the studio
// then counts its own again, so that the next shoot starts on it.
TEST_F(StudioChapterTest, TheStudioShowsTheBackdropTheShootLeftWhenZorieComesBack) {
  startFromTheCard();
  EXPECT_EQ(label("backdrop"), "studio") << "a first visit shows the studio's own";
  untilLampsOffered();
  switchOnLamps();
  struct Shoot {
    StudioPropIndex prop;
    int presses;        // of the backdrop button
    const char* shown;  // the backdrop it leaves
  };
  // The button goes on from the studio's own to the four places, and round to the first again.
  for (const Shoot& visit : {Shoot{kCap, 3, "snow"}, Shoot{kTeddy, 5, "beach"}}) {
    SCOPED_TRACE(visit.shown);
    dressTheSetWith(visit.prop);
    takeBackdrop();
    for (int i = 1; i < visit.presses; ++i) player().tap("bgBtn");
    ASSERT_EQ(label("backGroundImage"), visit.shown);
    takeSet();
    player().tap("backMc");
    ASSERT_TRUE(inStudio());
    EXPECT_EQ(label("backdrop"), visit.shown);
    EXPECT_EQ(state().bgCount, 1) << "the studio's own again, for the next shoot";
    picture(std::string("backTo-") + visit.shown);
    tickUntil([&] { return StudioTest::studio().nextActionH == "boxOpen"; }, 20, "the box offered");
  }
}

TEST_F(StudioChapterTest, ReplayOnThePanelStartsTheStudioAfreshWithThePhotographer) {
  startFromTheCard();
  untilLampsOffered();
  switchOnLamps();
  dressTheSetWith(kTeddy);
  takeBackdrop();
  takeSet();
  finishChapter();
  player().tap("btnReplay");
  ASSERT_TRUE(inStudio());
  EXPECT_EQ(heldFlags(), 0);
  EXPECT_EQ(label("backdrop"), "studio") << "the backdrop chosen in the shoot is gone";
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(text("txtTime"), "00:00");
  tickUntil([&] { return label("unckelTalk") != "blank"; }, 20, "the photographer's walk in");
  untilLampsOffered();
  for (const char* lamp : {"lamp1Mc", "lamp2Mc", "lamp3Mc"}) EXPECT_EQ(label(lamp), "offer");
}

}  // namespace
}  // namespace lumora::test
