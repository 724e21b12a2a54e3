// Level 9, the ironing: the cloth in the chosen dress colour lies on the pad with four creases.
// First a little film on a card shows how to iron (three passes, on a stopped clock); then the
// card shrinks away towards the iron, the clock runs again and a tapping hand points at the iron.
// Picked up, the iron follows the finger: every second move inside a crease smooths it a step
// and fills the meter, and a crease smoothed to its end is gone. With all four gone the iron goes
// back to its base for good, the one right action scores, the cloth gleams as it is pressed and
// Zorie's thumbs-up takes her to the cutting (level 10).
//
// Guarantees: the iron can be picked up only once the film has gone; a press while it is carried
// leaves it on the finger; a crease's moves add up over separate passes and cost nothing outside
// the cloth; the right action scores once.
#pragma once

#include <span>
#include <string>

#include "scenes/fashion/fashion_room.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step9_Lumora final : public FashionRoom {
 public:
  static constexpr const char* kSymbol = "Step9_Lumora";
  static constexpr int kWrinkles = 4;

  explicit Step9_Lumora(const Init& init);

  void init() override;
  void onMove(const Event& e) override;

  // Called by the room's animations.
  void ironLoopDone();    // the film's third pass has ended
  void tutZoomOutDone();  // the card has shrunk away
  void shirtAnimDone();   // the pressed cloth holds still

  bool isTimeStop9 = false;
  int rubTimer1 = 0;  // moves inside each crease since its last step
  int rubTimer2 = 0;
  int rubTimer3 = 0;
  int rubTimer4 = 0;
  int wrinkleCount = 0;  // creases smoothed and gone

 protected:
  void decideFirstAction() override;
  void actProp() override;
  [[nodiscard]] bool clockHeld() const override { return isTimeStop9; }

 private:
  void rub();
  void rubWrinkle(Clip& wrinkle, int& timer);
  [[nodiscard]] bool allSmooth() const;
  void ironingDone();
};
// NOLINTEND(readability-identifier-naming)

// The room's class, its cloth's look and its animations' frame actions.
void registerIroning(Library& library);
void registerIroningActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step9_Lumora>> ironingFrameActions();

}  // namespace lumora
