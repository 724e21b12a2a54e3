#include "screens_bench.h"

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace lumora::bench {

namespace {

constexpr double kSettleSeconds = 1;
constexpr double kMeasureSeconds = 4;
constexpr double kMicro = 1e-6;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * kMicro;
}

}  // namespace

void ScreensBench::TestBody() {
  test::StoryRoute route = test::kStoryRoutes[0];
  route.tall = false;
  route.paced = false;
  startApp(route);
  showOnScreen();
  tickUntil(
      [&] {
        const DisplayObject* start = player().find("start2");
        return start != nullptr && start->hasListener(EventType::Click);
      },
      200, "the start button armed");
  ASSERT_FALSE(HasFatalFailure());
  measure("start");
  player().tap("start2");
  tickUntil([&] { return frame_->loadedObject() != nullptr; }, kLoadLimit, "the game's root");
  ASSERT_FALSE(HasFatalFailure());
  game_->root = std::dynamic_pointer_cast<Lumora>(frame_->loadedObject()->self());
  measure("menu");
  tapOnTop("BtnPlay");
  measure("card");
  tapOnTop("btnStart");
  tickUntilWish("wantSofa");
  ASSERT_FALSE(HasFatalFailure());
  measure("level");
  const auto* level = dynamic_cast<const Container*>(room());
  ASSERT_NE(level, nullptr);
  const DisplayObject* pause = level->find("btnPause");
  ASSERT_NE(pause, nullptr);
  player().tap(*pause);
  ASSERT_EQ(root().GameState, "pause");
  measure("pause");
}

void ScreensBench::measure(const std::string& screen) {
  playFor(kSettleSeconds);
  const double before = cpuSeconds();
  playFor(kMeasureSeconds);
  figures_.animatedCpuPct.emplace_back(screen, (cpuSeconds() - before) / kMeasureSeconds * 100);
}

// Ticks at the game's rate of real time, each followed by its picture and its sound, as the
// game's loop does. Each picture is waited for: a driver that shows no window may put drawing
// off, and a picture never drawn would cost nothing here.
void ScreensBench::playFor(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto tick = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / Runtime::kTicksPerSecond));
  auto next = Clock::now();
  const auto end =
      next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (next < end) {
    player().tick();
    screen_.drawToCompletion();
    screen_.playSound(1.0 / Runtime::kTicksPerSecond);
    next += tick;
    std::this_thread::sleep_until(next);
  }
}

}  // namespace lumora::bench
