// The frame tick: the template's fixed order, with the room's steps at its tick points.
#include "display/leaves.h"
#include "scenes/template/scene_template.h"
#include "shell/shared_state.h"

namespace lumora {

void SceneTemplate::onEnter(const Event& /*e*/) {
  setText("scoreText", std::to_string(gameScore));
  if (state().Paused) {
    part("bigHand").setX(c_.handPausedX);
    return;
  }
  clip("btnPause").gotoAndStop(1);
  if (levelPop) return;
  attachHand();
  tickHook(TickPoint::HandCursor);
  stopZorieLoopSounds();
  stepFirstWish();
  tickHook(TickPoint::FirstWish);
  stepArmedWait();
  tickHook(TickPoint::ArmedWait);
  stepPressCatcher();
  // A time-out hands the room to the lose screen: nothing after it may bring up a panel or sound.
  if (!stepClock()) return;
  tickHook(TickPoint::Clock);
  stepCelebration();
  // A celebration's end may hand the room over: a dropped room runs no more of its tick.
  if (root() == nullptr) return;
  tickHook(TickPoint::Celebration);
  if (root() == nullptr) return;
  if (barFilling) countDown1();
  if (babyHappy) stepSmoothFill();
  stepBubble();
  if (!isWaitingH) ZorieReaction();
  tickHook(TickPoint::End);
}

}  // namespace lumora
