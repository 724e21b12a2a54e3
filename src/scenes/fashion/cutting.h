// Level 10, the cutting: the cloth in the chosen dress colour lies on the mat with the dress drawn
// on it in chalk and eight points around the outline. The player takes the scissors from the
// table and makes eight cuts from point to point, always starting on the point that glows red:
// a press on it with the scissors carried and its release make the cut, the scissors and the
// cloth play that stretch of the outline and the scissors come back to the finger for the next.
// After the eighth the dress lies free, the chalk outline fades, the clock stops and Zorie's
// thumbs-up takes her to the stitching (level 11).
//
// Guarantees: each cut scores once, 100 points and 2 bar frames, and only from its own glowing
// start point; a press anywhere else, or while a cut plays, does nothing and costs nothing; a
// press on the start point makes the cut on its release wherever the finger goes meanwhile (and
// also when the press lies on the cut's whole chain at once). The pause button works only until
// the scissors are picked up. The clock runs through every cut and stops when the eighth ends.
#pragma once

#include <span>

#include "display/held.h"
#include "scenes/fashion/fashion_room.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step10_Lumora final : public FashionRoom {
 public:
  static constexpr const char* kSymbol = "Step10_Lumora";
  static constexpr int kCuts = 8;

  explicit Step10_Lumora(const Init& init);

  void init() override;
  void onDown(const Event& e) override;
  void onUp(const Event& e) override;

  // Called by the room's animations.
  void scissorCutAnimDone();  // a cut's stretch has played to its stop
  void finishMyAlphaTween();  // the outline has faded away

  bool isLine = false;  // a cut is armed and waits for the press on its start point
  // The armed cut's chain, in order: its start point, each step between, its end point.
  bool h1 = false;
  bool h2 = false;
  bool h3 = false;
  bool h4 = false;
  bool h5 = false;
  bool h6 = false;
  // Which of cuts 2 to 8 is armed; none set stands for the first.
  bool isSecCut = false;
  bool isThirdCut = false;
  bool isFourthCut = false;
  bool isFifthCut = false;
  bool isSixCut = false;
  bool isSevenCut = false;
  bool isEightCut = false;
  int cuttingCount = 0;                 // cuts that have played to their end
  Held<DisplayObject> currentNode;      // the armed cut's start point
  Held<DisplayObject> currentNextNode;  // and its end point
  bool isTimeStop10 = false;

 protected:
  bool pressCase(const std::string& name) override;
  void decideFirstAction() override;
  void armedWaitDone() override;
  void actProp() override;
  [[nodiscard]] bool clockHeld() const override { return isTimeStop10; }

 private:
  // The armed cut, 0 for the first.
  [[nodiscard]] int armedCut() const;
  [[nodiscard]] bool chainStarted() const;
  void clearChain();
  void checkHits(Point at);
  void makeCut(int cut);
  void armCut(int cut);
  void cuttingDone();
  void light(DisplayObject& point) const;
  static void unlight(DisplayObject& point);
};
// NOLINTEND(readability-identifier-naming)

// The room's class, its cloth's look and its animations' frame actions.
void registerCutting(Library& library);
void registerCuttingActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step10_Lumora>> cuttingFrameActions();

}  // namespace lumora
