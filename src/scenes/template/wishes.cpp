// Zorie's wishes: the first-wish delay, the request, the bubble's delay and its settling, and the
// two counters that rooms pause their story with (the armed wait and the celebration).
#include <algorithm>
#include <stdexcept>

#include "scenes/template/scene_template.h"

namespace lumora {

void SceneTemplate::requestWish(const std::string& wish, std::optional<Point> at, bool mirrored) {
  auto& bubble = clip("bubbleH");
  bubble.setScaleX(mirrored ? -1 : 1);
  bubble.setScaleY(1);
  if (at) bubble.setPosition(at->x, at->y);
  nextActionH = wish;
  showBubbleH = true;
  stopMoodClock();
}

void SceneTemplate::stopMoodClock() {
  isWaitingH = true;
  waitingTimeH = 0;
}

bool SceneTemplate::bubbleAtCanAct() const { return clip("bubbleH").currentLabel() == "canAct"; }

void SceneTemplate::actHintH() {
  const auto& exempt = c_.moodExemptWishes;
  if (std::find(exempt.begin(), exempt.end(), nextActionH) == exempt.end()) {
    isWaitingH = false;
    waitingTimeH = 0;
  }
  onWishSettled(nextActionH);
}

void SceneTemplate::armWait() {
  loopCntH = 0;
  isCan = true;
}

void SceneTemplate::stepFirstWish() {
  if (!canShow) return;
  if (++orderWait != c_.firstWishDelay) return;
  orderWait = 0;
  canShow = false;
  decideFirstAction();
}

void SceneTemplate::stepArmedWait() {
  if (!isCan) return;
  if (++loopCntH != c_.armedWait) return;
  loopCntH = 0;
  isCan = false;
  armedWaitDone();
}

void SceneTemplate::stepCelebration() {
  if (!isHappy) return;
  ++happyCnt;
  if (happyCnt < c_.celebrationLength) return;
  if (!celebrationEnded()) return;
  isHappy = false;
  happyCnt = 0;
}

void SceneTemplate::stepBubble() {
  if (!showBubbleH) return;  // a room without wishes has no bubble
  auto& bubble = clip("bubbleH");
  if (bubble.currentFrame() != 1) return;
  if (++bubbleCntH != c_.bubbleDelay) return;
  // The bubble's own picture: a room may hold other pictures named "hint" (a second bubble).
  auto* hint = dynamic_cast<Clip*>(bubble.find("hint"));
  if (hint == nullptr) throw std::logic_error(symbolName() + ": bubbleH has no picture \"hint\"");
  hint->gotoAndStop(nextActionH);
  bubble.gotoAndPlay(2);
  showBubbleH = false;
  bubbleCntH = 0;
}

}  // namespace lumora
