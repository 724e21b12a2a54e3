// The ironing, level 9, on the real art, entered as the dress colours leave it, with the cutting
// behind it a stand-in. The creases' boxes overlap, so a test that counts the moves of one crease
// rubs where no other crease answers.
#pragma once

#include <set>
#include <string>

#include "fashion_fixture.h"
#include "scenes/fashion/ironing.h"

namespace lumora::test {

inline constexpr const char* kCreases[] = {"wrinkle1", "wrinkle2", "wrinkle3", "wrinkle4"};

class IroningTest : public virtual FashionTest {
 protected:
  static constexpr int kRoom = 9;
  static constexpr int kFirstAction = 7;
  static constexpr int kFilmLimit = 120;  // ticks from the first action to the card gone
  static constexpr int kMovesPerCrease = 8;
  static constexpr Point kOffTheCloth{560, 160};  // the wall above the pad

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom}; }
  void registerBranch(Library& library) override { registerIroning(library); }

  // Entered as the dress colours leave the chapter, with `colour` chosen.
  void enterFromTheColours(HandOver h = {}, const std::string& colour = "GreenDress") {
    state().babyDressColor = colour;
    enter(kRoom, h);
  }

  [[nodiscard]] Step9_Lumora& ironing() const { return roomAs<Step9_Lumora>(); }
  [[nodiscard]] bool carrying() const { return ironing().dragObject != nullptr; }
  [[nodiscard]] int frameOf(const std::string& name) const { return clip(name).currentFrame(); }
  [[nodiscard]] Rect boxOf(const std::string& name) const {
    return room()->part(name).boundsIn(nullptr);
  }
  [[nodiscard]] Point middleOf(const std::string& name) const {
    const Rect box = boxOf(name);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  // A point of the crease's box that lies in no other crease's box.
  [[nodiscard]] Point onlyIn(const std::string& crease) const {
    return pointOnlyIn(crease, {kCreases[0], kCreases[1], kCreases[2], kCreases[3]});
  }

  // The film played through, up to the tapping hand at the iron.
  void untilIronOffered() {
    tickUntil([&] { return ironing().nextActionH == "wantPress"; }, kFirstAction + kFilmLimit,
              "the iron offered");
  }
  void pickUpIron() { player().tap("estriMc"); }
  // `moves` pointer moves inside the crease, each a little from the last.
  void rub(const std::string& crease, int moves) {
    const Point at = onlyIn(crease);
    for (int i = 0; i < moves; ++i) player().moveTo({at.x + (i % 2), at.y});
  }
  // From the room's coming: the iron taken and every crease rubbed away.
  void ironAway() {
    untilIronOffered();
    pickUpIron();
    for (const char* crease : kCreases) rub(crease, kMovesPerCrease);
  }
};

}  // namespace lumora::test
