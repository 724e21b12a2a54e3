// Touch and mouse through the real loop, from events pushed into SDL's queue.
#include "device_loop_fixture.h"

namespace lumora::test {
namespace {

using synthetic::Phase;

// The button's middle, (150, 150) in canvas points: as a fraction of the window, and in window
// coordinates of the 1200 × 720 window.
constexpr double kOnButtonX = 150.0 / 800;
constexpr double kOnButtonY = 150.0 / 480;
constexpr int kOnButtonWindowX = 225;
constexpr int kOnButtonWindowY = 225;

TEST_F(LoopTest, AFingersPressIsPrecededByAMoveToItsPointAndItsLiftByALeave) {
  finger(Phase::Down, 7, kOnButtonX, kOnButtonY);
  EXPECT_EQ(takeLog(), (Log{"over button", "move button", "down button"}));
  EXPECT_DOUBLE_EQ(stage().pointer().x, 150);
  EXPECT_DOUBLE_EQ(stage().pointer().y, 150);

  finger(Phase::Up, 7, kOnButtonX, kOnButtonY);
  EXPECT_EQ(takeLog(), (Log{"up button", "click button", "out button"}));
  EXPECT_FALSE(stage().pointerHeld());
}

TEST_F(LoopTest, ALiftAwayFromThePressMovesThereFirst) {
  finger(Phase::Down, 1, kOnButtonX, kOnButtonY);
  takeLog();
  finger(Phase::Up, 1, 0.5, 0.5);
  EXPECT_EQ(takeLog(), (Log{"out button", "move stage", "up stage"}));
}

TEST_F(LoopTest, OnlyTheFirstFingerDownCounts) {
  finger(Phase::Down, 1, kOnButtonX, kOnButtonY);
  takeLog();
  finger(Phase::Down, 2, 0.5, 0.5);
  finger(Phase::Move, 2, 0.6, 0.6);
  finger(Phase::Up, 2, 0.6, 0.6);
  EXPECT_TRUE(takeLog().empty());
  EXPECT_TRUE(stage().pointerHeld());

  finger(Phase::Move, 1, 0.5, 0.5);
  EXPECT_EQ(takeLog(), (Log{"out button", "move stage"}));
  finger(Phase::Up, 1, 0.5, 0.5);
  EXPECT_EQ(takeLog(), (Log{"up stage"}));

  // Once the first has lifted, the next finger is the first.
  finger(Phase::Down, 2, kOnButtonX, kOnButtonY);
  EXPECT_EQ(takeLog(), (Log{"over button", "move button", "down button"}));
}

TEST_F(LoopTest, ATouchNeverArrivesASecondTimeAsAMouseEvent) {
  // What SDL makes of one tap when its hints are ignored: a mouse made from the finger, sent just
  // before each finger event (as SDL itself orders them), and the same the other way round.
  for (const bool mouseFirst : {true, false}) {
    SCOPED_TRACE(mouseFirst ? "mouse first" : "finger first");
    const auto madeMouse = [&](Phase phase) {
      mouse(phase, kOnButtonWindowX, kOnButtonWindowY, /*fromTouch=*/true);
    };
    const auto realFinger = [&](Phase phase) { finger(phase, 1, kOnButtonX, kOnButtonY); };
    if (mouseFirst) {
      madeMouse(Phase::Move);
      madeMouse(Phase::Down);
      realFinger(Phase::Down);
      madeMouse(Phase::Up);
      realFinger(Phase::Up);
    } else {
      realFinger(Phase::Down);
      madeMouse(Phase::Move);
      madeMouse(Phase::Down);
      realFinger(Phase::Up);
      madeMouse(Phase::Up);
    }
    EXPECT_EQ(takeLog(), (Log{"over button", "move button", "down button", "up button",
                              "click button", "out button"}));
  }
}

TEST_F(LoopTest, AMouseClickNeverArrivesASecondTimeAsATouch) {
  mouse(Phase::Move, kOnButtonWindowX, kOnButtonWindowY);
  mouse(Phase::Down, kOnButtonWindowX, kOnButtonWindowY);
  finger(Phase::Down, 0, kOnButtonX, kOnButtonY, /*fromMouse=*/true);
  finger(Phase::Up, 0, kOnButtonX, kOnButtonY, /*fromMouse=*/true);
  mouse(Phase::Up, kOnButtonWindowX, kOnButtonWindowY);
  EXPECT_EQ(takeLog(),
            (Log{"over button", "move button", "down button", "up button", "click button"}));
}

TEST_F(LoopTest, FingerAndMouseDoNotInterleaveTheirPresses) {
  finger(Phase::Down, 1, kOnButtonX, kOnButtonY);
  takeLog();
  mouse(Phase::Move, 600, 360);
  mouse(Phase::Down, 600, 360);
  mouse(Phase::Up, 600, 360);
  EXPECT_TRUE(takeLog().empty());
  finger(Phase::Up, 1, kOnButtonX, kOnButtonY);
  takeLog();

  mouse(Phase::Down, 600, 360);
  takeLog();
  finger(Phase::Down, 2, kOnButtonX, kOnButtonY);
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(LoopTest, AFingerDownAtDeactivationDoesNotBlockTheNextOne) {
  finger(Phase::Down, 1, kOnButtonX, kOnButtonY);
  takeLog();
  windowChange(synthetic::WindowChange::FocusLost);
  // Dropped with a leave, not a release: the player never finished that tap.
  EXPECT_EQ(takeLog(), (Log{"out button", "deactivate"}));
  EXPECT_FALSE(stage().pointerHeld());
  windowChange(synthetic::WindowChange::FocusGained);
  EXPECT_EQ(takeLog(), (Log{"activate"}));

  finger(Phase::Down, 2, kOnButtonX, kOnButtonY);
  EXPECT_EQ(takeLog(), (Log{"over button", "move button", "down button"}));
  // The first finger's lift, should it still come, belongs to no press.
  finger(Phase::Up, 1, kOnButtonX, kOnButtonY);
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(LoopTest, TheLeftMouseButtonPressesAndLeavingTheWindowIsALeave) {
  mouse(Phase::Move, kOnButtonWindowX, kOnButtonWindowY);
  EXPECT_EQ(takeLog(), (Log{"over button", "move button"}));
  mouse(Phase::Down, kOnButtonWindowX, kOnButtonWindowY);
  mouse(Phase::Up, kOnButtonWindowX, kOnButtonWindowY);
  EXPECT_EQ(takeLog(), (Log{"down button", "up button", "click button"}));
  windowChange(synthetic::WindowChange::PointerLeft);
  EXPECT_EQ(takeLog(), (Log{"out button"}));
  // A press away from where the pointer was last seen is preceded by a move to it.
  mouse(Phase::Down, 600, 360);
  EXPECT_EQ(takeLog(), (Log{"move stage", "down stage"}));
}

TEST_F(LoopTest, TheMousesPointerStaysVisibleWhateverTheGameAsks) {
  PointerCursor& cursor = loop->cursor();
  cursor.request(false);
  EXPECT_TRUE(PointerCursor::systemShows());

  finger(Phase::Down, 1, 0.5, 0.5);  // the player turns to touch: the game's wish applies
  EXPECT_FALSE(PointerCursor::systemShows());
  finger(Phase::Up, 1, 0.5, 0.5);

  mouse(Phase::Move, 10, 10);  // and back to the mouse
  EXPECT_TRUE(PointerCursor::systemShows());
  EXPECT_FALSE(cursor.requested());

  cursor.request(true);
  finger(Phase::Down, 1, 0.5, 0.5);
  EXPECT_TRUE(PointerCursor::systemShows());
}

}  // namespace
}  // namespace lumora::test
