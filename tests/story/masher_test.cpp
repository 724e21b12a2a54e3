// The masher in every room of the table: random mashing that must break nothing, and aimed
// presses, with the clock held, that must get out of every room.
//
// LUMORA_MASH_EVENTS: random events in all, shared out among the rooms (default 210000, which
// the sanitizer build plays within a few minutes when the rooms run side by side). By hand, ten
// million: LUMORA_MASH_EVENTS=10000000 ctest --test-dir <build> -L story -j8.
// LUMORA_MASH_SEED: the seed (default fixed). A failure prints it with the room, the game and the
// event at which it happened and the last events before it; the same seed and
// --gtest_filter=*/<room> play the same games again, and LUMORA_MASH_TRACE=1 prints every event
// as it is played. A crash prints the room, the game and the seed before the process dies.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "platform/asset_loader.h"
#include "scenes/rooms/all_rooms.h"
#include "story/masher.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace lumora::test {
namespace {

constexpr long kDefaultEvents = 210000;
constexpr std::uint64_t kDefaultSeed = 20260529;
constexpr long kEventsPerGame = 2000;  // a fresh game in the room after this many
constexpr long kEventsOffRoom = 60;    // a game that stays this long outside every room ends
constexpr long kAimBound = 5000;       // aimed events within which every room must be left

long eventsInAll() {
  const char* v = std::getenv("LUMORA_MASH_EVENTS");
  return v != nullptr ? std::strtol(v, nullptr, 10) : kDefaultEvents;
}

std::uint64_t masterSeed() {
  const char* v = std::getenv("LUMORA_MASH_SEED");
  return v != nullptr ? std::strtoull(v, nullptr, 10) : kDefaultSeed;
}

// The seed of one game: the master seed, the room and the game's number, mixed.
std::uint64_t gameSeed(std::uint64_t seed, const std::string& room, long game) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a over the room's name
  for (const char c : room) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  std::uint64_t z = seed + h + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(game + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;  // splitmix64's finaliser
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Where the masher is, for a crash: written before each game, printed by the crash handler.
char gWhere[256] = "masher: not started\n";

void setWhere(std::uint64_t seed, const char* room, long game, const char* way) {
  std::snprintf(gWhere, sizeof gWhere,
                "masher: crashed while %s in room %s, game %ld, LUMORA_MASH_SEED=%llu\n", way, room,
                game, static_cast<unsigned long long>(seed));
}

void sayWhere() {
  const ssize_t written = write(STDERR_FILENO, gWhere, std::strlen(gWhere));
  (void)written;
}

#if !defined(__SANITIZE_ADDRESS__)
void onCrash(int signal) {
  sayWhere();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void reportCrashes() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(&sayWhere);
#else
  for (const int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, &onCrash);
#endif
}

class MasherTest : public ::testing::TestWithParam<MashRoom> {
 protected:
  static void SetUpTestSuite() {
    reportCrashes();
    library_ = std::make_unique<Library>(loadAssets(LUMORA_TEST_DATA_DIR));
    Lumora::registerClasses(*library_);
    registerAllRooms(*library_);
  }
  static void TearDownTestSuite() { library_.reset(); }
  // What the sanitizers report after the games (a leak, at exit) is not about the last game.
  void TearDown() override {
    std::snprintf(gWhere, sizeof gWhere, "masher: every game of this run has ended\n");
  }

  [[nodiscard]] std::string failure(const Masher& m, const char* way, std::uint64_t seed,
                                    long game) const {
    return std::string(way) + " " + GetParam().name + ": " + m.fault() +
           "\n  LUMORA_MASH_SEED=" + std::to_string(seed) + ", game " + std::to_string(game) +
           ", event " + std::to_string(m.events()) + "\n  now: " + m.roomState() +
           "\n  last events:\n" + m.recentEvents();
  }

  static inline std::unique_ptr<Library> library_;
};

TEST_P(MasherTest, MashingBreaksNothing) {
  const MashRoom& room = GetParam();
  const std::uint64_t seed = masterSeed();
  const long budget = std::max(1L, eventsInAll() / static_cast<long>(mashRooms().size()));
  const auto began = std::chrono::steady_clock::now();
  long done = 0;
  long inRooms = 0;
  long games = 0;
  for (; done < budget; ++games) {
    setWhere(seed, room.name, games, "mashing");
    Masher m(*library_, room, gameSeed(seed, room.name, games));
    ASSERT_TRUE(m.enter()) << failure(m, "entering", seed, games);
    long offRoom = 0;
    while (done < budget && m.events() < kEventsPerGame && !m.offTheStory() &&
           offRoom < kEventsOffRoom) {
      ++done;
      ASSERT_TRUE(m.mash()) << failure(m, "mashing", seed, games);
      offRoom = m.inRoom() ? 0 : offRoom + 1;
      if (m.inRoom()) ++inRooms;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << room.name << ": " << done << " events (" << inRooms << " in a room) in " << games
            << " games, " << seconds << " s ("
            << static_cast<long>(static_cast<double>(done) / std::max(seconds, 1e-9))
            << " events/s)\n";
}

TEST_P(MasherTest, AimedPressesLeaveTheRoom) {
  const MashRoom& room = GetParam();
  const std::uint64_t seed = masterSeed();
  setWhere(seed, room.name, 0, "aiming");
  Masher m(*library_, room, gameSeed(seed, room.name, -1));
  ASSERT_TRUE(m.enter()) << failure(m, "entering", seed, 0);
  while (!m.leftTheRoom() && m.events() < kAimBound) {
    ASSERT_TRUE(m.aim()) << failure(m, "aiming in", seed, 0);
    ASSERT_TRUE(m.inRoom() || m.leftTheRoom())
        << failure(m, "aiming in", seed, 0) << "the aimed presses reached the menu";
  }
  EXPECT_TRUE(m.leftTheRoom()) << "stuck in " << room.name << " after " << m.events()
                               << " aimed events, LUMORA_MASH_SEED=" << seed
                               << "\n  now: " << m.roomState() << "\n  last events:\n"
                               << m.recentEvents();
  std::cout << room.name << ": left after " << m.events() << " aimed events; " << m.roomState()
            << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, MasherTest,
                         ::testing::ValuesIn(mashRooms().begin(), mashRooms().end()),
                         [](const ::testing::TestParamInfo<MashRoom>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace lumora::test
