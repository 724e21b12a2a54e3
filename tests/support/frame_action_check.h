// A room's frame-action table against its art: a row acts only on a frame its symbol has, and
// only when the room is the given number of holders up, so a renamed pose, a shortened animation
// or a pose wrapped in one more symbol would leave the row silently inert.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "display/library.h"
#include "scenes/template/frame_actions.h"

namespace lumora::test {

inline constexpr int kDeepestAnimation = 4;  // no room's animation sits deeper than this

// Every depth below `symbol` at which `wanted` is placed, on any frame.
inline void depthsOf(const Library& library, const std::string& symbol, const std::string& wanted,
                     int depth, std::set<int>& found) {
  if (depth > kDeepestAnimation) return;
  for (const Layer& layer : library.symbol(symbol)->layers) {
    for (const Placement& p : layer.spans) {
      if (p.kind != ContentKind::Symbol) continue;
      if (p.content == wanted) found.insert(depth);
      depthsOf(library, p.content, wanted, depth + 1, found);
    }
  }
}

// Checks the rows of `room`'s table, registered in `library` with the room's other actions.
template <class Room>
void expectActionsFindTheirRoom(const Library& library, const std::string& room,
                                std::span<const FrameActionRow<Room>> rows) {
  const std::vector<std::string> problems = library.misplacedActions();
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (const auto& row : rows) {
    std::set<int> depths;
    depthsOf(library, room, row.symbol, 1, depths);
    EXPECT_TRUE(depths.count(row.depth) == 1)
        << row.symbol << " frame " << row.frame << " looks for the room " << row.depth
        << " holders up, but " << room << " places it at "
        << (depths.empty() ? std::string("no depth") : std::to_string(*depths.begin()));
  }
}

}  // namespace lumora::test
