// Level 11, the stitching: the cut dress, in the colour chosen for it, lies on the sewing
// machine, and its seam is sewn in three stretches. Before each stretch an arrow slides over the
// cloth; a swipe along it runs the stretch. Or, instead of the first swipe, Start runs the
// machine: then the two keys move the cloth sideways to keep the needle on the chalk line, and
// if the needle leaves it the machine stops and Retry comes up, which puts the cloth back where
// Start found it. The end of the seam scores, and Zorie's thumbs-up (with the clock running
// through it) takes her to the dressing (level 12).
//
// Guarantees: nothing acts before the first action or after the end of the seam; a swipe counts
// only once it has crossed the arrow's first step, and each step only after the steps before
// it; Start and Retry score on their first press in a visit only; Retry puts the cloth back at
// exactly the place it had at Start; the needle is watched for leaving the line from Start on,
// also while the game is paused.
#pragma once

#include <span>
#include <string>

#include "scenes/fashion/fashion_room.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step11_Lumora final : public FashionRoom {
 public:
  static constexpr const char* kSymbol = "Step11_Lumora";

  explicit Step11_Lumora(const Init& init);

  void init() override;
  void onMove(const Event& e) override;
  void onUp(const Event& e) override;
  void onEnter(const Event& e) override;
  void ThumbsAnimDone() override;

  // Called by the room's animations.
  void silaiAnimFirstDone();  // a stretch of the seam is sewn; the cloth waits
  void silaiAnimDone();       // the whole seam is sewn
  void retryMcDone();         // Retry has come up

  bool isLine = false;  // the arrow is armed: a swipe runs the next stretch
  bool h1 = false;      // the swipe has crossed the arrow's steps, in order
  bool h2 = false;
  bool h3 = false;
  bool h4 = false;
  bool isEnterCheck = false;   // the needle is watched for leaving the line
  bool startMyMschin = false;  // Start has scored in this visit
  bool isRetryClk = false;     // Retry has scored in this visit
  double prevX = 0;            // the cloth's place across the feed when Start was pressed
  bool isTimeStop11 = false;

 protected:
  void decideFirstAction() override;
  bool pressCase(const std::string& name) override;
  [[nodiscard]] bool clockHeld() const override { return isTimeStop11; }

 private:
  // The machine's course.
  void pressStart();
  void pressRetry();
  void steer(double by);
  void runMachine();  // the board lit, Start pushed in and off, the needle stitching
  void armArrow();
  void setSteering(bool on);
  [[nodiscard]] Clip& startFace() const;  // Start's face: ready or pushed in
  [[nodiscard]] std::string labelOf(const std::string& name) const;

  // The swipe and the line.
  void checkHits(Point at);
  void swipeDone();
  [[nodiscard]] bool anyHit() const { return h1 || h2 || h3 || h4; }
  void checkLine();
};
// NOLINTEND(readability-identifier-naming)

// The room's class, its fabric's look and its animations' frame actions.
void registerStitching(Library& library);
void registerStitchingActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step11_Lumora>> stitchingFrameActions();

}  // namespace lumora
