// The fashion room frame in a badge room: level 8's real art with only the frame's own story
// (its entry, clock and thumbs-up ending), entered as the designer's room leaves the chapter.
#include <memory>

#include "fashion_fixture.h"
#include "scenes/fashion/fashion_room.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

// The delay counts in ticks: the test below sees no first action after 6 ticks and exactly one
// after the 7th.
constexpr FashionRoomRole kBadgeRole{
    .level = 8, .firstActionDelay = 7, .thumbsPraise = "superbSay"};

// Counts the calls for a first action instead of offering one, so nothing but the frame itself can
// change the score, the bar or the clock.
class BadgeRoom final : public FashionRoom {
 public:
  explicit BadgeRoom(const Init& i) : FashionRoom(i, frameConstants(kBadgeRole), kBadgeRole) {}
  int firstActions = 0;

 protected:
  void decideFirstAction() override { ++firstActions; }
};

class FashionRoomTest : public FashionTest {
 protected:
  static constexpr int kRoom = 8;
  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override {
    library.registerClass("Step8_Lumora",
                          [](const Clip::Init& i) { return std::make_shared<BadgeRoom>(i); });
    registerFashionRoomFrame(library);
  }
  [[nodiscard]] BadgeRoom& badgeRoom() const { return roomAs<BadgeRoom>(); }
};

TEST_F(FashionRoomTest, ABadgeRoomTakesTheChapterOnAndItsThumbsUpJumpsWithTheTrackBegunAgain) {
  enter(kRoom, {60, 50, 1000});
  EXPECT_EQ(text("txtTime"), "01:00");
  EXPECT_EQ(text("scoreText"), "1000");
  EXPECT_EQ(barFrame(), 50);
  EXPECT_EQ(badgeRoom().gf.color, 0xFF0000U);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 1);
  player().tick(6);
  EXPECT_EQ(badgeRoom().firstActions, 0);
  player().tick(1);
  EXPECT_EQ(badgeRoom().firstActions, 1);
  // The first second handed on lasts a whole 25 ticks.
  player().tick(17);
  EXPECT_EQ(text("txtTime"), "01:00");
  // 6 + 1 + 17 ticks have passed since entry, so this one is the 25th and takes the clock from 60
  // to 59.
  player().tick(1);
  EXPECT_EQ(text("txtTime"), "00:59");

  badgeRoom().startThumbsUp();
  EXPECT_EQ(label("zorie"), "ThumbsAnim");
  player().tick(4);
  EXPECT_EQ(starts(S::SOUND_SUPERB), 0);
  player().tick(1);
  EXPECT_EQ(starts(S::SOUND_SUPERB), 1) << "the praise, on the thumbs-up's sixth frame";
  // Keeps the room alive after the root drops it, so its ending can still be called below.
  const std::shared_ptr<DisplayObject> held = room()->self();
  tickUntil([&] { return standIn() != nullptr; }, 14, "the jump at the thumbs-up's end");
  EXPECT_EQ(state().currentLevel, 9);
  // The thumbs-up starts at tick 25 and the jump comes at most 5 + 14 ticks later, by tick 44. The
  // next second would fall at tick 50, so 59 is handed on.
  EXPECT_EQ(state().lTime, 59);
  EXPECT_EQ(standIn()->lTimeAtBuild, 59);
  EXPECT_EQ(state().barFrame, 50);
  EXPECT_EQ(state().scoreGame, 1000);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 2);

  // The dropped room's thumbs-up ending, run late, hands nothing on a second time.
  const TestLevel* next = standIn();
  static_cast<BadgeRoom&>(*held).ThumbsAnimDone();
  // The same pointer shows that no further level was built.
  EXPECT_EQ(standIn(), next);
  EXPECT_EQ(state().currentLevel, 9);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 2);
}

TEST_F(FashionRoomTest, ARoomThatHasTimedOutShowsNoThumbsUp) {
  enter(kRoom, {1, 50, 1000});
  const std::shared_ptr<DisplayObject> held = room()->self();
  auto& figure = clip("zorie");
  // Both pointers are taken before the clock runs out, so the room and its figure can be examined
  // whatever the loss does to the stage.
  const std::shared_ptr<DisplayObject> figureHeld = figure.self();
  // One second handed on is 25 ticks, so the clock reaches zero here.
  player().tick(25);
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().scoreGame, 1000);
  EXPECT_TRUE(static_cast<BadgeRoom&>(*held).endGame);
  static_cast<BadgeRoom&>(*held).startThumbsUp();
  EXPECT_EQ(static_cast<Clip&>(*figureHeld).currentLabel(), "normal");
}

}  // namespace
}  // namespace lumora::test
