// The mid-level star panel: a small praise with stars after a stage of a room's work. Its Next
// flies a coin to the corner count and lets the room go on; it ends nothing and leaves the clock
// and the pause button alone.
#include <stdexcept>

#include "display/leaves.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {

void SceneTemplate::callTaskUp(const std::string& praise) {
  isTaskUp = true;
  isClick = true;
  auto* box = dynamic_cast<Clip*>(clip("taskUp").find("scoreBox"));
  if (box == nullptr) throw std::logic_error(symbolName() + ": taskUp has no scoreBox");
  box->gotoAndStop(praise);
  clip("taskUp").gotoAndPlay(2);
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_LEVELUP);
}

// Next: the first press flies the coin; a second one while it flies lets the room go on at once
// (the landing lets it go on again, and counts the coin once).
void SceneTemplate::taskNextPressed() {
  if (clip("taskUp").currentLabel() != "end") return;
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_CLICK);
  if (isClick) {
    isClick = false;
    setTweenValue();
  } else if (isTaskUp) {
    afterTaskUp();
  }
}

void SceneTemplate::endTaskCoinFlight() {
  ++state().taskupStar;
  if (root() == nullptr) return;  // a room that has been dropped runs no continuation
  isTaskUp = false;
  landCoin();
  clip("taskUp").gotoAndStop(1);
  afterTaskUp();
}

}  // namespace lumora
