// The stitching's swipe along the arrow, which runs the next stretch, and the watch on the
// needle, which stops a Start run that has left the line.
#include "scenes/fashion/stitching.h"

namespace lumora {
namespace {

constexpr int kRetryFrom = 2;  // Retry comes up
constexpr int kNeedleUp = 1;

}  // namespace

// Only a move with the button held follows the arrow; a pointer gliding over it draws nothing.
void Step11_Lumora::onMove(const Event& e) {
  FashionRoom::onMove(e);
  if (e.buttonDown && isLine) checkHits(e.stagePoint);
}

void Step11_Lumora::onUp(const Event& /*e*/) {
  if (isLine && anyHit()) swipeDone();
}

// The needle is watched before anything else, so a run that leaves the line stops also behind
// the pause screen.
void Step11_Lumora::onEnter(const Event& e) {
  if (isEnterCheck) checkLine();
  FashionRoom::onEnter(e);
}

// Each step counts only after the steps before it; all four are asked on every move, so one
// long move may cross several.
void Step11_Lumora::checkHits(Point at) {
  const auto over = [&](const char* step) { return part(step).hitTestPoint(at, false); };
  if (!anyHit() && over("hitA1")) h1 = true;
  if (h1 && over("hitA2")) h2 = true;
  if (h1 && h2 && over("hitA3")) h3 = true;
  if (h1 && h2 && h3 && over("hitA4")) h4 = true;
}

// A swipe runs the next stretch from wherever the cloth waits; it takes Start off for the rest
// of the run.
void Step11_Lumora::swipeDone() {
  clip("arrHit2").gotoAndStop("blank");
  isLine = false;
  h1 = h2 = h3 = h4 = false;
  updateScoreBar();
  clip("cardMc").play();
  runMachine();
}

// The needle's point against the cloth's area beside the seam line, by its drawn shape.
void Step11_Lumora::checkLine() {
  const auto& mark = part("hitSui");
  const Point needle = mark.parent()->localToGlobal({mark.x(), mark.y()});
  if (!part("hitOutsideArea").hitTestPoint(needle, true)) return;
  isEnterCheck = false;
  clip("retryMc").gotoAndPlay(kRetryFrom);
  clip("cardMc").stop();
  clip("niddleMc").gotoAndStop(kNeedleUp);
  setSteering(false);
}

}  // namespace lumora
