// Tweens run by ticks, finish once, and may outlive the object's room.
#include <cmath>

#include "display/tween.h"
#include "fixture.h"

namespace lumora::test {
namespace {

// Easing is checked as a plain function of progress, from 0 to 1. The fixture tests then make
// tweens through the runtime, start them and advance them with ticks(), reading the result from
// the target and the finish callback. The durations fit ticks of 0.04 seconds, so 0.4 takes ten.
TEST(Easing, RegularAndBackOut) {
  const struct {
    TweenEase ease;
    double t, expected;
  } cases[] = {
      {TweenEase::RegularOut, 0, 0}, {TweenEase::RegularOut, 0.5, 0.75},
      {TweenEase::RegularOut, 1, 1}, {TweenEase::BackOut, 0, 0},
      {TweenEase::BackOut, 1, 1},    {TweenEase::Linear, 0.3, 0.3},
  };
  for (const auto& c : cases) EXPECT_NEAR(easeValue(c.ease, c.t), c.expected, 1e-9) << c.t;
  // Back-out overshoots its end before it settles.
  double peak = 0;
  // Samples the curve in steps of a hundredth, because the fixed cases at 0 and 1 can't show what
  // happens between them.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, easeValue(TweenEase::BackOut, i / 100.0));
  EXPECT_GT(peak, 1.05);
}

class Tweening : public DisplayTest {};

TEST_F(Tweening, AFlightOfFourTenthsEndsOnTheTenthTickAndFinishesOnce) {
  auto box = std::make_shared<Drawing>(library.drawing("square"));
  runtime->stage().addChild(box);
  auto t = runtime->tweens().make(box, TweenProperty::X, 0, 100, 0.4, TweenEase::RegularOut);
  int finished = 0;
  t->setFinish([&] { ++finished; });
  t->start();
  ticks(9);
  EXPECT_TRUE(t->isPlaying());
  EXPECT_NEAR(box->x(), 99, 1e-9);  // 1 - (1 - 0.9)^2 of the way
  ticks(1);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_DOUBLE_EQ(box->x(), 100);
  // Ticks past the end, so that a finish called again would raise the count above one.
  ticks(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(Tweening, ATweenOutlivesTheRoomOfItsTarget) {
  define({.name = "room", .frames = 1, .layers = {{drawingAt("square", "coin", 1, 1)}}});
  auto room = show("room");
  auto coin = room->find("coin")->self();
  auto t = runtime->tweens().make(coin, TweenProperty::Alpha, 1, 0, 0.2, TweenEase::Linear);
  bool finished = false;
  t->setFinish([&] { finished = true; });
  t->start();
  // With the room off the stage and both local pointers dropped, the test reaches the coin only
  // through the tween's target().
  runtime->stage().removeChild(room.get());
  room.reset();
  coin.reset();
  ticks(5);
  EXPECT_TRUE(finished);
  EXPECT_DOUBLE_EQ(t->target()->alpha(), 0);
}

TEST_F(Tweening, AFinishThatRestartsItsTweenKeepsItRunning) {
  auto box = std::make_shared<Drawing>(library.drawing("square"));
  auto t = runtime->tweens().make(box, TweenProperty::Y, 0, 10, 0.08, TweenEase::Linear);
  int rounds = 0;
  // Capturing t by reference keeps the callback from owning its own tween.
  t->setFinish([&] {
    if (++rounds < 3) t->start();
  });
  t->start();
  // Three rounds of two ticks end on the sixth; the other four would expose a further restart.
  ticks(10);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(runtime->tweens().running(), 0U);
}

}  // namespace
}  // namespace lumora::test
