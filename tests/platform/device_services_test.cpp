// The device's small services on the real loop.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "device_loop_fixture.h"
#include "platform/sdl_device.h"

namespace lumora::test {
namespace {

// Named apart from the fixture's fake device, which the stage uses.
class DeviceServicesTest : public LoopTest {
 protected:
  std::unique_ptr<SdlDevice> makeDevice() {
    return std::make_unique<SdlDevice>(*loop, audio, nullptr);
  }
  SilentAudio audio;
};

TEST_F(DeviceServicesTest, ASeededDeviceRepeatsItsChanceInTheHalfOpenUnitRange) {
  const auto a = makeDevice();
  const auto b = makeDevice();
  a->setSeed(42);
  b->setSeed(42);
  std::set<double> seen;
  for (int i = 0; i < 1000; ++i) {
    const double x = a->random();
    ASSERT_EQ(x, b->random());
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    seen.insert(x);
  }
  EXPECT_GT(seen.size(), 990U);
  b->setSeed(43);
  a->setSeed(42);
  EXPECT_NE(a->random(), b->random());
}

TEST_F(DeviceServicesTest, TodayIsACalendarDate) {
  const LocalDate d = makeDevice()->today();
  // Counted from 0 (Sunday, January) as the game expects; the weekday must belong to the date.
  using namespace std::chrono;
  const year_month_day ymd{year{d.year}, month{static_cast<unsigned>(d.month + 1)},
                           day{static_cast<unsigned>(d.day)}};
  ASSERT_TRUE(ymd.ok()) << d.year << "-" << d.month << "-" << d.day;
  EXPECT_EQ(weekday{sys_days{ymd}}.c_encoding(), static_cast<unsigned>(d.weekday));
  EXPECT_GE(d.year, 2024);
}

TEST_F(DeviceServicesTest, TheScreenIsTheWindowAndExitEndsTheLoop) {
  const auto sdl = makeDevice();
  EXPECT_EQ(sdl->screenSize().width, 1200);
  EXPECT_EQ(sdl->screenSize().height, 720);
  EXPECT_EQ(&sdl->audio(), &audio);
  sdl->exitApp();
  EXPECT_TRUE(loop->exitRequested());
  EXPECT_EQ(loop->run(), 0);
}

class SizedWindowTest : public DeviceServicesTest {
 protected:
  SizedWindowTest() { options.width = 800, options.height = 600; }
};

TEST_F(SizedWindowTest, AGivenSizeIsTheScreensSize) {
  const auto sdl = makeDevice();
  EXPECT_EQ(sdl->screenSize().width, 800);
  EXPECT_EQ(sdl->screenSize().height, 600);
}

TEST_F(DeviceServicesTest, HidingThePointerIsAskedOfTheSystemOnlyForTouch) {
  const auto sdl = makeDevice();
  sdl->setPointerVisible(false);
  EXPECT_TRUE(PointerCursor::systemShows());
  finger(synthetic::Phase::Down, 1, 0.5, 0.5);
  EXPECT_FALSE(PointerCursor::systemShows());
  sdl->setPointerVisible(true);
  EXPECT_TRUE(PointerCursor::systemShows());
}

#ifdef __linux__
// The system's opener, on this system xdg-open, found on PATH: a stand-in records the arguments of
// each run. Only pages reach it, each as one argument exactly as given, with no shell between.
TEST_F(DeviceServicesTest, OnlyPagesAreHandedToTheSystemsOpenerAsOneArgumentEach) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lumora-opener-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path record = folder / "opened";
  const std::filesystem::path opener = folder / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record.string()
                        << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const char* const before = std::getenv("PATH");
  const std::string path = before != nullptr ? before : "";
  setenv("PATH", folder.c_str(), 1);

  const auto sdl = makeDevice();
  for (const char* refused :
       {"file:///etc/passwd", "javascript:alert(1)", "https://zorie.example.org/\"--new-window",
        "https://zorie.example.org/ x", "intent://details"}) {
    sdl->openLink(refused);
  }
  // A shell would run the "$(...)" and cut at the ";" and "&": the opener sees it as it stands.
  const std::string page = "https://zorie.example.org/?q=$(id)&x=1;y='2'";
  sdl->openLink(page);

  std::string opened;
  for (int i = 0; i < 500 && opened.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::getline(std::ifstream(record), opened);
  }
  setenv("PATH", path.c_str(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a second run would show by now
  std::ifstream lines(record);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  EXPECT_EQ(all, std::vector<std::string>{"1|" + page});
  std::filesystem::remove_all(folder);
}
#endif

}  // namespace
}  // namespace lumora::test
