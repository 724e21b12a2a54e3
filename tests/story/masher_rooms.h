// The rooms the masher starts in, one row each, entered as the story enters them: the shared
// state that the room before leaves (level, clock, bar, score, route flags, Zorie's look), then
// the root's startLevel(), then the track that the room before starts itself right after that
// call.
//
// A new room is one more row in masher_rooms.cpp.
#pragma once

#include <ostream>
#include <span>

#include "shell/shared_state.h"

namespace lumora::test {

struct MashRoom {
  const char* name;  // also the test's name
  int level;
  void (*leaveBefore)(SharedState& s);  // what the room before leaves in the shared state
  int trackAfter = -1;  // the track the room before starts after its startLevel(); -1: none
};

[[nodiscard]] std::span<const MashRoom> mashRooms();
inline void PrintTo(const MashRoom& room, std::ostream* os) { *os << room.name; }

}  // namespace lumora::test
