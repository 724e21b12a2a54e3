// Own styling, level 4, on the real art, entered from the hall's hand-over: each stage played by
// pointer as a child plays it (taps, drops, strokes dragged along the guides, circles drawn over
// the points), so that a test can play the room up to the moment it is about.
//
// Another room's frame actions are registered on the salon's shared symbols after this room's,
// as the stylist's salon does in the game: the room must go on acting through them.
#pragma once

#include <array>
#include <string>

#include "own_styling_steps.h"
#include "salon_fixture.h"
#include "scenes/hair_makeup/own_styling.h"

namespace lumora::test {

class OwnStylingTest : public SalonTest, public OwnStylingSteps {
 protected:
  static constexpr int kRoom = 4;

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override {
    registerOwnStyling(library);
    using Row = FrameActionRow<TestLevel>;
    static const std::array rows{
        Row{"SalonCart", 4, 1, [](auto&, auto&) {}},
        Row{"salonZorieCheer", 7, 2, [](auto&, auto&) {}},
        Row{"salonZorieMirror", 39, 2, [](auto&, auto&) {}},
    };
    registerFrameActions<TestLevel>(library, rows);
  }
};

}  // namespace lumora::test
