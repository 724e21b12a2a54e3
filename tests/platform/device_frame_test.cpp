// The picture and the clock of the real loop: exact fit, drawing only what changed, fixed ticks.
#include "device_loop_fixture.h"
#include "platform/exact_fit.h"
#include "platform/picture_pacer.h"
#include "platform/stage_painter.h"
#include "platform/tick_clock.h"

namespace lumora::test {
namespace {

using synthetic::Phase;
using synthetic::WindowChange;

struct FitCase {
  Rect visible;
  Point window;
  Point canvas;
};

// 1200 × 720 is the default window: 800 × 480 fits it at 1.5 both ways, 800 × 600 only across.
TEST(DeviceExactFit, WindowPointsMapOntoTheVisibleRectangle) {
  const Rect wide{0, 0, 800, 480};
  const Rect tall{0, 0, 800, 600};
  const FitCase cases[] = {
      {wide, {0, 0}, {0, 0}},
      {wide, {600, 360}, {400, 240}},
      {wide, {1200, 720}, {800, 480}},
      {wide, {225, 90}, {150, 60}},
      {tall, {0, 0}, {0, 0}},
      {tall, {600, 360}, {400, 300}},
      {tall, {1200, 720}, {800, 600}},
      {tall, {225, 90}, {150, 75}},
      {{100, 50, 400, 240}, {600, 360}, {300, 170}},
  };
  for (const auto& c : cases) {
    const ExactFit fit{c.visible, 1200, 720};
    const Point got = fit.toCanvas(c.window);
    EXPECT_DOUBLE_EQ(got.x, c.canvas.x) << c.visible.height << " at " << c.window.x;
    EXPECT_DOUBLE_EQ(got.y, c.canvas.y) << c.visible.height << " at " << c.window.y;
    // Drawing goes the other way: a press lands where its picture was drawn.
    const Point back = fit.toScreen().apply(got);
    EXPECT_NEAR(back.x, c.window.x, 1e-9);
    EXPECT_NEAR(back.y, c.window.y, 1e-9);
  }
}

// Remembers the view of each picture.
class RecordingPainter final : public StagePainter {
 public:
  bool paint(const Stage& /*stage*/, const Matrix& view, std::uint32_t /*background*/,
             bool /*whole*/) override {
    views.push_back(view);
    return true;
  }
  std::vector<Matrix> views;
};

TEST_F(LoopTest, PointerAndPictureFollowTheVisibleRectangle) {
  RecordingPainter painter;
  loop->setPainter(&painter);
  for (const Rect& visible : {Rect{0, 0, 800, 480}, Rect{0, 0, 800, 600}}) {
    SCOPED_TRACE(visible.height);
    stage().setVisibleRect(visible);
    mouse(Phase::Move, 600, 360);
    EXPECT_DOUBLE_EQ(stage().pointer().x, 400);
    EXPECT_DOUBLE_EQ(stage().pointer().y, visible.height / 2);
    ASSERT_TRUE(loop->drawIfDirty());
    const Point corner = painter.views.back().apply(Point{visible.width, visible.height});
    EXPECT_DOUBLE_EQ(corner.x, 1200);
    EXPECT_DOUBLE_EQ(corner.y, 720);
  }
  loop->setPainter(nullptr);
}

TEST_F(LoopTest, NothingIsRedrawnWhenNothingChanged) {
  EXPECT_TRUE(loop->drawIfDirty());  // the stage's first picture
  const auto pictures = loop->pictures();
  EXPECT_FALSE(loop->drawIfDirty());
  EXPECT_EQ(loop->step(1.0 / 25), 1);  // a tick that changes nothing drawn
  mouse(Phase::Move, 600, 360);        // nor does a pointer over nothing
  EXPECT_FALSE(loop->drawIfDirty());
  EXPECT_EQ(loop->pictures(), pictures);

  button->setX(120);
  EXPECT_TRUE(loop->drawIfDirty());
  EXPECT_FALSE(loop->drawIfDirty());
  EXPECT_EQ(loop->pictures(), pictures + 1);
}

TEST_F(LoopTest, NothingIsDrawnWhileMinimisedAndTheLatestPictureComesBack) {
  loop->drawIfDirty();
  const auto pictures = loop->pictures();
  windowChange(WindowChange::Minimised);
  for (int i = 0; i < 10; ++i) {
    button->setX(100 + i);
    loop->step(1.0 / 25);
    EXPECT_FALSE(loop->drawIfDirty());
  }
  EXPECT_EQ(loop->pictures(), pictures);
  EXPECT_EQ(loop->ticks(), 10U);  // the game's clock goes on; only the pictures stop
  windowChange(WindowChange::Restored);
  EXPECT_TRUE(loop->drawIfDirty());
  EXPECT_EQ(loop->pictures(), pictures + 1);
}

TEST_F(LoopTest, ACarriedObjectFollowsEveryMoveBeforeAnyTick) {
  loop->drawIfDirty();
  stage().startDrag(*button, /*lockCenter=*/true);
  for (const auto& [x, y] : {std::pair{300, 150}, std::pair{301, 151}, std::pair{900, 600}}) {
    mouse(Phase::Move, x, y);
    EXPECT_DOUBLE_EQ(button->x(), x / 1.5);
    EXPECT_DOUBLE_EQ(button->y(), y / 1.5);
    EXPECT_TRUE(loop->drawIfDirty());
  }
  EXPECT_EQ(loop->ticks(), 0U);
}

struct ClockCase {
  const char* what;
  std::vector<int> steps;  // milliseconds between display frames
  std::vector<int> ticks;  // ticks that each step makes due
};

TEST(DeviceTickClock, TicksComeTwentyFiveASecondAndAStallDropsTime) {
  const ClockCase cases[] = {
      {"a tick a tick", {40, 40, 40}, {1, 1, 1}},
      {"time short of a tick is kept for the next", {30, 30, 20}, {0, 1, 1}},
      {"a slow frame catches up", {100, 20}, {2, 1}},
      {"as long a frame as is not a stall", {250}, {6}},
      {"a stall runs one tick, not the backlog", {5000, 40}, {1, 1}},
      {"what was kept before a stall goes with it", {30, 251, 30}, {0, 1, 0}},
      {"a clock that steps back runs nothing", {-1000, 40}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TickClock clock;
    std::vector<int> got;
    for (const int ms : c.steps) got.push_back(clock.advance(std::chrono::milliseconds(ms)));
    EXPECT_EQ(got, c.ticks);
  }
}

// At 60 Hz a picture may start 14.58 ms after the last one (7/8 of a frame): a wait for the
// display always covers that, and without one no more pictures come than the display shows.
TEST(DevicePicturePacer, PicturesComeNoFasterThanTheDisplay) {
  using std::chrono::microseconds;
  const auto start = PicturePacer::Clock::time_point{} + std::chrono::hours(1);
  struct Case {
    int hertz;
    int afterMicros;
    bool due;
  };
  const Case cases[] = {
      {60, 0, false},    {60, 14000, false}, {60, 14584, true},
      {60, 16667, true}, {0, 14000, false},  {0, 14584, true},
      {144, 6100, true}, {144, 6000, false}, {-5, 14584, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hertz << " Hz, " << c.afterMicros << " us");
    PicturePacer pacer(c.hertz);
    EXPECT_TRUE(pacer.due(start));  // the first picture never waits
    pacer.started(start);
    const auto now = start + microseconds(c.afterMicros);
    EXPECT_EQ(pacer.due(now), c.due);
    EXPECT_EQ(pacer.untilDue(now) == PicturePacer::Nanos::zero(), c.due);
  }
}

TEST_F(LoopTest, AStallTicksTheStageOnce) {
  EXPECT_EQ(loop->step(3.0), 1);
  EXPECT_EQ(loop->ticks(), 1U);
  EXPECT_EQ(enterFrames, 1);
}

TEST_F(LoopTest, ASecondOfDisplayFramesIsTwentyFiveTicksAtAnyRate) {
  for (const int hertz : {60, 144, 30, 25}) {
    SCOPED_TRACE(hertz);
    const int before = enterFrames;
    int ran = 0;
    for (int i = 0; i < hertz * 10; ++i) ran += loop->step(1.0 / hertz);
    // Ten seconds at 144 Hz give 250 ticks exactly: no rounding creeps in.
    EXPECT_EQ(ran, 250);
    EXPECT_EQ(enterFrames - before, 250);
  }
}

}  // namespace
}  // namespace lumora::test
