// Level 8, the dress colours: five cloth swatches on the worktable. A finger over a swatch lifts
// it into its highlight with a sound, and leaving it lays it down again; a press on one (by touch
// as well as after hovering) chooses that colour for good: the one right action, the colour kept
// in the shared look, the clock stopped, the pause button off and Zorie's thumbs-up, whose end
// takes her to the ironing (level 9).
//
// Guarantees: only the first swatch pressed counts; after it, hovering and leaving change no
// swatch and sound nothing. The colour kept is the swatch's name without its "mc", a label of
// every look symbol that shows the dress.
#pragma once

#include <string>

#include "scenes/fashion/fashion_room.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step8_Lumora final : public FashionRoom {
 public:
  static constexpr const char* kSymbol = "Step8_Lumora";

  explicit Step8_Lumora(const Init& init);

  void onMove(const Event& e) override;
  void onOut(const Event& e) override;

  // Whether `name` is one of the five swatches.
  [[nodiscard]] static bool isSwatch(const std::string& name);

  bool isOver = true;  // the swatches answer hovering until a colour is chosen
  bool isTimeStop8 = false;

 protected:
  bool pressCase(const std::string& name) override;
  [[nodiscard]] bool clockHeld() const override { return isTimeStop8; }

 private:
  void choose(const std::string& swatch);
};
// NOLINTEND(readability-identifier-naming)

// The room's class and the thumbs-up's frame actions.
void registerDressColour(Library& library);

}  // namespace lumora
