// The masher in every room of the table: random mashing that must break nothing, and aimed
// presses, with the clock held, that must get out of every room, from its start and from where
// random play left it. A wrong step that leaves a room unfinishable (a source that never comes
// back, a control that never takes presses again) breaks nothing that the checks see; only a
// child who then tries to finish the room finds it.
//
// LUMORA_MASH_EVENTS: random events in all, shared out among the rooms (default 210000, which
// the sanitizer build plays within a few minutes when the rooms run side by side). By hand, ten
// million: LUMORA_MASH_EVENTS=10000000 ctest --test-dir <build> -L story -j8.
// LUMORA_MASH_AIM_EVERY: every game (the default, 1) is followed by aimed presses that must leave
// the room within a bound; with a larger number only the first game of a room, and then the first
// to end after each so many more random events. Random games leave the rooms after about a
// hundred events, so following every one costs about four times the random play: a by-hand run
// of millions of events may follow one game in a thousand events (1000).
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
// Aimed events within which every room must be left, from its start or from where random play
// left it: the most measured, over some 3,700 games of two seeds, was about 3,000 (the make-up
// room, whose four categories of shades an aimed child picks from at random).
constexpr long kAimBound = 8000;
// Random events between two games that are aimed out: by default every game is.
constexpr long kRandomEventsPerAim = 1;

long eventsInAll() {
  const char* v = std::getenv("LUMORA_MASH_EVENTS");
  return v != nullptr ? std::strtol(v, nullptr, 10) : kDefaultEvents;
}

long randomEventsPerAim() {
  const char* v = std::getenv("LUMORA_MASH_AIM_EVERY");
  return v != nullptr ? std::strtol(v, nullptr, 10) : kRandomEventsPerAim;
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

std::string failure(const Masher& m, const char* way, const char* room, std::uint64_t seed,
                    long game) {
  return std::string(way) + " " + room + ": " + m.fault() +
         "\n  LUMORA_MASH_SEED=" + std::to_string(seed) + ", game " + std::to_string(game) +
         ", event " + std::to_string(m.events()) + "\n  now: " + m.roomState() +
         "\n  last events:\n" + m.recentEvents();
}

// The aimed phase: presses aimed at what takes them, with the clock held, until the room to
// leave is left. A room that earlier play left unfinishable shows here as a room never left.
::testing::AssertionResult aimOut(Masher& m, const char* room, std::uint64_t seed, long game) {
  const long from = m.events();
  while (!m.leftTheRoom() && m.events() - from < kAimBound) {
    if (!m.aim()) return ::testing::AssertionFailure() << failure(m, "aiming in", room, seed, game);
    if (!m.inRoom() && !m.leftTheRoom()) {
      return ::testing::AssertionFailure()
             << failure(m, "aiming in", room, seed, game) << "the aimed presses reached the menu";
    }
  }
  if (m.leftTheRoom()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "game " << game << " of " << room << " is stuck: its room was not left after "
         << m.events() - from << " aimed events that followed " << from
         << " random ones\n  LUMORA_MASH_SEED=" << seed << " --gtest_filter=*/" << room
         << " plays it again\n  now: " << m.roomState() << "\n  last events:\n"
         << m.recentEvents();
}

// What a room's games came to, for the line that each room prints.
struct Tally {
  long events = 0;  // random events
  long inRooms = 0;
  long games = 0;
  long aimedGames = 0;
  long aimedEvents = 0;
  long aimedMost = 0;
};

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

  // Random events until the game leaves the story or its rooms for long, or runs out of events;
  // returns the events after which it was last in the room it entered.
  long playRandomly(Masher& m, long budget, Tally& t) {
    long offRoom = 0;
    long lastInRoom = 0;
    while (t.events < budget && m.events() < kEventsPerGame && !m.offTheStory() &&
           offRoom < kEventsOffRoom) {
      ++t.events;
      EXPECT_TRUE(m.mash()) << failure(m, "mashing", GetParam().name, seed_, t.games);
      if (HasFailure()) return lastInRoom;
      offRoom = m.inRoom() ? 0 : offRoom + 1;
      if (m.inRoom()) ++t.inRooms;
      if (m.inTheRoom()) lastInRoom = m.events();
    }
    return lastInRoom;
  }

  // A child aims to finish the room as the game's random play left it. A game that has left the
  // room is played again, the same way, as far as it stayed in it: one that went on through the
  // menu would otherwise be aimed out of the home room, whatever room it started in.
  void aimAfter(std::unique_ptr<Masher>& m, std::uint64_t seedOfGame, long lastInRoom, Tally& t) {
    const char* room = GetParam().name;
    if (!m->inTheRoom()) {
      setWhere(seed_, room, t.games, "replaying");
      m = std::make_unique<Masher>(*library_, GetParam(), seedOfGame);
      ASSERT_TRUE(m->enter()) << failure(*m, "entering", room, seed_, t.games);
      while (m->events() < lastInRoom) {
        ASSERT_TRUE(m->mash()) << failure(*m, "replaying", room, seed_, t.games);
      }
      ASSERT_TRUE(m->inTheRoom()) << failure(*m, "replaying", room, seed_, t.games)
                                  << "the game did not play the same way again";
    }
    setWhere(seed_, room, t.games, "aiming after mashing");
    ASSERT_TRUE(m->startAiming()) << failure(*m, "starting to aim in", room, seed_, t.games);
    const long from = m->events();
    ASSERT_TRUE(aimOut(*m, room, seed_, t.games));
    ++t.aimedGames;
    t.aimedEvents += m->events() - from;
    t.aimedMost = std::max(t.aimedMost, m->events() - from);
  }

  const std::uint64_t seed_ = masterSeed();
  static inline std::unique_ptr<Library> library_;
};

TEST_P(MasherTest, MashingBreaksNothing) {
  const MashRoom& room = GetParam();
  const long budget = std::max(1L, eventsInAll() / static_cast<long>(mashRooms().size()));
  const long aimEvery = std::max(1L, randomEventsPerAim());
  const auto began = std::chrono::steady_clock::now();
  Tally t;
  long nextAim = 0;  // the random events after which the next game to end is aimed out
  for (; t.events < budget; ++t.games) {
    setWhere(seed_, room.name, t.games, "mashing");
    const std::uint64_t seedOfGame = gameSeed(seed_, room.name, t.games);
    auto m = std::make_unique<Masher>(*library_, room, seedOfGame);
    ASSERT_TRUE(m->enter()) << failure(*m, "entering", room.name, seed_, t.games);
    const long lastInRoom = playRandomly(*m, budget, t);
    if (HasFailure()) return;
    if (t.events < nextAim) continue;
    nextAim = (t.events / aimEvery + 1) * aimEvery;
    aimAfter(m, seedOfGame, lastInRoom, t);
    if (HasFailure()) return;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << room.name << ": " << t.events << " events (" << t.inRooms << " in a room) in "
            << t.games << " games, " << t.aimedGames << " of them then aimed out of their room in "
            << t.aimedEvents << " aimed events (at most " << t.aimedMost << "), " << seconds
            << " s\n";
}

TEST_P(MasherTest, AimedPressesLeaveTheRoom) {
  const MashRoom& room = GetParam();
  setWhere(seed_, room.name, 0, "aiming");
  Masher m(*library_, room, gameSeed(seed_, room.name, -1));
  ASSERT_TRUE(m.enter()) << failure(m, "entering", room.name, seed_, 0);
  ASSERT_TRUE(aimOut(m, room.name, seed_, 0));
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
