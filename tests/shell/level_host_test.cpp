// The level host: it builds the level of the current level number and hands it every event.
#include <gtest/gtest.h>

#include <array>

#include "shell_fixture.h"

namespace lumora::test {
namespace {

class LevelHostTest : public ShellTest {
 protected:
  // startLevel() takes no argument and reads the level from the state, so the number has to be
  // written first.
  void startLevel(int level) {
    state().currentLevel = level;
    root().startLevel();
  }
};

TEST_F(LevelHostTest, ThePressedPartOfTheLevelIsTheTargetOfItsPress) {
  startLevel(1);
  // Drops what starting the level may have logged, since the whole log is compared below.
  log_.clear();
  player().tap("sofa");
  EXPECT_EQ(log_, (std::vector<std::string>{"Step1_Lumora move sofa", "Step1_Lumora down sofa",
                                            "Step1_Lumora up sofa"}));
  log_.clear();
  player().moveTo({20, 20});  // leaving the sofa for the scene's backdrop
  // Guards front(), which must not be called on an empty log. Just the first line is fixed;
  // whatever the backdrop hears afterwards is left open.
  ASSERT_GE(log_.size(), 1U);
  EXPECT_EQ(log_.front(), "Step1_Lumora out sofa");
}

TEST_F(LevelHostTest, TheLevelsInitRunsOnItsFirstFrameBeforeTheHostIsShown) {
  startLevel(3);
  TestLevel* level = game().level();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->initialised);
  EXPECT_EQ(level->frameAtInit, 1);
  // The init has to work without a stage: the level is built and initialised first and put on show
  // afterwards.
  EXPECT_FALSE(level->onStageAtInit);
  EXPECT_FALSE(level->isPlaying());
  EXPECT_EQ(game().bottom(), root().container());
}

TEST_F(LevelHostTest, EveryTickReachesTheLevel) {
  startLevel(1);
  player().tick(5);
  EXPECT_EQ(game().level()->ticks, 5);
}

TEST_F(LevelHostTest, ADroppedHostHandsTheOldLevelNothingMore) {
  startLevel(1);
  // This reference keeps the dropped level alive, so that it can still be examined after the jump.
  const std::shared_ptr<DisplayObject> old = game().level()->self();
  auto* level = static_cast<TestLevel*>(old.get());
  // The point is worked out while the sofa is still there; the release below has to land on the
  // same spot after the sofa has gone.
  const Point sofa = *player().reachablePoint(*player().find("sofa"));
  player().press(sofa);
  startLevel(2);  // a jump, with the pointer still held on the old level
  log_.clear();
  player().release(sofa);
  player().tick(3);
  // rfind with position 0 can match only at the start of the line, so npos means that the line
  // does not come from the old level.
  for (const std::string& line : log_)
    EXPECT_EQ(line.rfind("Step1_Lumora", 0), std::string::npos) << line;
  EXPECT_EQ(level->ticks, 0);
  EXPECT_EQ(level->parent(), nullptr);
  EXPECT_EQ(level->numChildren(), 0);
}

TEST_F(LevelHostTest, AReplayBuildsANewLevelObjectThatReadsTheStateAfresh) {
  startLevel(1);
  // Holding the first level also makes the address comparison below sound: were it freed, the new
  // level could be given the same address.
  const std::shared_ptr<DisplayObject> first = game().level()->self();
  // Marks the old object. A level reused instead of rebuilt would still show 9 ticks, and one that
  // kept its old reading would not show 77.
  game().level()->ticks = 9;
  state().lTime = 77;
  root().startLevel();
  ASSERT_NE(game().level(), first.get());
  EXPECT_EQ(game().level()->symbolName(), "Step1_Lumora");
  EXPECT_TRUE(game().level()->initialised);
  EXPECT_EQ(game().level()->ticks, 0);
  EXPECT_EQ(game().level()->lTimeAtBuild, 77);
}

TEST_F(LevelHostTest, ALevelNumberOutsideTheStoryBuildsNothingAndForwardsNothing) {
  // One past the fourteen levels. The host itself is still made, with no level in it, so the tap
  // and the tick below have to pass through a null step.
  startLevel(15);
  ASSERT_NE(root().container(), nullptr);
  EXPECT_EQ(root().container()->step(), nullptr);
  player().tapAt({400, 240});
  player().tick();
  EXPECT_EQ(root().GameState, "game");
}

TEST_F(LevelHostTest, ALevelSymbolWithoutALevelClassIsAnError) {
  // Registering the symbol with a plain Clip yields an object that is no level, which the host
  // must refuse with an error instead of running it.
  library_.registerClass("Step2_Lumora",
                         [](const Clip::Init& i) { return std::make_shared<Clip>(i); });
  state().currentLevel = 2;
  EXPECT_THROW(root().startLevel(), std::logic_error);
}

TEST_F(LevelHostTest, ALevelCanDropItselfFromInsideItsOwnPress) {
  startLevel(1);
  // The jump happens while the old level's handler is still on the call stack, so that object has
  // to outlive its removal until the handler returns.
  TestLevel::onPress = [](TestLevel& level, const Event&) {
    level.state().currentLevel = 2;
    level.root()->startLevel();
    // The rest of the handler runs on the dropped level, which reaches no root any more.
    EXPECT_EQ(level.root(), nullptr);
  };
  player().tap("sofa");
  EXPECT_EQ(game().level()->symbolName(), "Step2_Lumora");
}

TEST_F(LevelHostTest, DroppingTheHostStopsEveryAnimationInTheLevel) {
  startLevel(1);
  Step_Lumora* level = game().level();
  // The level, the sofa and the empty clip are each held here, so that their state can be read
  // once the host has let go of them.
  const std::shared_ptr<DisplayObject> keepLevel = level->self();
  auto& sofa = dynamic_cast<Clip&>(*level->find("sofa"));  // a symbol with parts
  const std::shared_ptr<DisplayObject> keepSofa = sofa.self();
  const ClipPtr empty = game().runtime.make("ZR_balloonblastwin_138");  // a symbol with none
  level->addChild(empty);
  const std::array<Clip*, 3> clips{level, &sofa, empty.get()};
  // The level stands still after its init, so all three are set playing first; otherwise finding
  // them stopped would prove nothing.
  for (Clip* clip : clips) clip->play();

  startLevel(2);  // a jump drops the old host
  for (const Clip* clip : clips) EXPECT_FALSE(clip->isPlaying()) << clip->symbolName();
}

}  // namespace
}  // namespace lumora::test
