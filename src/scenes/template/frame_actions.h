// A room's frame-action table: one row per animation symbol and frame, each calling the room
// that holds the symbol. A row acts only when the clip the given number of holders up is a built
// room of the expected class, so the same art placed elsewhere (a preview, another room) stays
// inert.
#pragma once

#include <span>

#include "display/clip.h"
#include "display/library.h"

namespace lumora {

template <class Room>
struct FrameActionRow {
  const char* symbol;
  int frame;
  int depth;  // holders from the symbol up to the room
  void (*act)(Room& room, Clip& self);
};

template <class Room>
void registerFrameActions(Library& library, std::span<const FrameActionRow<Room>> rows) {
  for (const FrameActionRow<Room>& row : rows) {
    library.registerAction(row.symbol, row.frame, [row](Clip& self) {
      if (auto* room = holderAs<Room>(self, row.depth)) row.act(*room, self);
    });
  }
}

}  // namespace lumora
