// A room's frame-action table: one row per animation symbol and frame, each calling the room
// that holds the symbol. A row acts only when the clip the given number of holders up is a built
// room of the expected class, so the same art placed elsewhere (a preview, another room) stays
// inert, or acts for that other room by its own rows.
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

// Two rooms may place the same animation with actions of their own on one frame (the hair
// rooms' shared cart and poses): a row then stands before the action registered earlier and
// hands the frame on to it when its own room is not the holder.
template <class Room>
void registerFrameActions(Library& library, std::span<const FrameActionRow<Room>> rows) {
  for (const FrameActionRow<Room>& row : rows) {
    const FrameAction* earlier = library.action(row.symbol, row.frame);
    FrameAction other = earlier != nullptr ? *earlier : FrameAction{};
    library.registerAction(row.symbol, row.frame, [row, other](Clip& self) {
      if (auto* room = holderAs<Room>(self, row.depth)) {
        row.act(*room, self);
      } else if (other) {
        other(self);
      }
    });
  }
}

}  // namespace lumora
