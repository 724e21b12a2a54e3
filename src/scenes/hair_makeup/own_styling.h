// Level 4, the salon corner where the player styles Zorie's hair herself. Zorie tells us about
// her hair and the tool menu pops up. The cape goes on her and a tap opens her ponytail; the
// spray bottle goes to the left and the right side of her hair, in either order. Then the hair
// takes shape over twenty-two stages, each made by a stroke traced along a guide or a circle drawn
// round a bun, with Zorie turned round for the ribbon half way and turned back after it. She
// laughs, the star panel praises the result, the cape comes off, and the cart brings the mirror
// and then a cake; after her thanks the make-up room button hands the chapter on to the phone
// call. Twenty-nine right actions of 100 points and 2 bar frames each, whatever way the player
// takes; Zorie's hair leaves the room as "styleHair".
//
// No wish is ever shown and Zorie's mood never changes: a wish only decides which press acts. A
// copy pressed down away from its place stays on the pointer.
//
// The room is the salon's shared room (salon_shared.h) with this corner's cases; the strokes and
// circles are recognised by stroke_recogniser.h; its animations call the callbacks below through
// the frame-action table (own_styling_actions.cpp).
#pragma once

#include <span>
#include <string>

#include "scenes/hair_makeup/salon_shared.h"
#include "scenes/hair_makeup/stroke_recogniser.h"
#include "scenes/template/frame_actions.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step4_Lumora final : public SalonRoom {
 public:
  static constexpr const char* kSymbol = "Step4_Lumora";

  explicit Step4_Lumora(const Init& init);

  void onMove(const Event& e) override;
  void onUp(const Event& e) override;

  // Called by the room's animations.
  void talkUserDone();
  void sprayBtl1Done();  // either side's spray has played its three passes
  void eatingCakeDone() { treatDone(); }
  void nextFoodDone() override;

  bool isClothGlow = false;
  bool isSprayGlow = false;
  bool isRibbinGlow = false;
  bool isLeftDone = false;
  bool isRightDone = false;
  StrokeRecogniser recogniser;

 protected:
  bool roomPress(const std::string& name) override;
  void roomDrop() override;
  void decideFirstAction() override;
  bool celebrationEnded() override;
  void mirrorSeen() override;

 private:
  void openPony();
  void spray();
  void turn(bool back);
  void tieRibbon();
  void takeHairStep(const HairStep& step);
  [[nodiscard]] PointerOver pointerOver(const Event& e) const;
};
// NOLINTEND(readability-identifier-naming)

// The room's class and its animations' frame actions (with the salon's shared ones).
void registerOwnStyling(Library& library);
void registerOwnStylingActions(Library& library);  // the room's own frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step4_Lumora>> ownStylingFrameActions();

}  // namespace lumora
