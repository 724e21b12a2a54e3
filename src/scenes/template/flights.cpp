// The two flights of the x and y tweens: a wrong drop's copy back to its source, and the coin of
// the chapter's end. Each flight ends as the kind it started as, whatever happened meanwhile.
#include "display/leaves.h"
#include "display/runtime.h"
#include "scenes/template/scene_template.h"
#include "shell/shared_state.h"

namespace lumora {

namespace {

// What a landed coin leaves in the game-wide state.
void countCoin(SharedState& shared) {
  ++shared.taskupStar;
  shared.starFlag = false;
}

}  // namespace

void SceneTemplate::startFlight(DisplayObject& target, Point from, Point to, Flight kind) {
  flight_ = kind;
  // The running tween belongs to the runtime and the room holds it, so the room is held weakly
  // here: a flight never keeps a dropped room alive. A coin that lands after its room has gone
  // still counts its star, which is all that lasts of a coin flight once the room is handed over.
  const std::weak_ptr<DisplayObject> room = self();
  SharedState* shared = &state();
  t1->setFinish([room, shared, kind] {
    if (const DisplayPtr held = room.lock()) {
      static_cast<SceneTemplate&>(*held).onMotionFinish();
    } else if (kind == Flight::Coin) {
      countCoin(*shared);
    } else if (kind == Flight::TaskCoin) {
      ++shared->taskupStar;  // the mid-level panel leaves starFlag alone
    }
  });
  const DisplayPtr held = target.self();
  t1->setTarget(held);
  t1->setFrom(from.x);
  t1->setTo(to.x);
  t2->setTarget(held);
  t2->setFrom(from.y);
  t2->setTo(to.y);
  t1->start();
  t2->start();
}

void SceneTemplate::flyCoin(Flight kind) {
  playEffects("coins");  // muted once the level has ended: the chapter's coin flies silently
  auto& coin = part("coinMc");
  if (coin.parent() != nullptr) {
    coin.parent()->setChildIndex(&coin, coin.parent()->numChildren() - 1);
  }
  const auto& from = part("btnHit");
  const auto& to = part("btnHit2");
  coin.setVisible(true);
  startFlight(coin, {from.x(), from.y()}, {to.x(), to.y()}, kind);
}

void SceneTemplate::setTweenValue() {
  if (endGame) {
    flyCoin(Flight::Coin);
    return;
  }
  if (isTaskUp) {
    flyCoin(Flight::TaskCoin);
    return;
  }
  if (dragObject == nullptr || targetObject == nullptr) return;
  if (runtime().stage().dragged() == dragObject) runtime().stage().stopDrag();
  const Point from = dragObject->parent() != nullptr
                         ? dragObject->parent()->globalToLocal(runtime().stage().pointer())
                         : pointer();
  startFlight(*dragObject, from, {targetObject->x(), targetObject->y()}, Flight::Return);
  playEffects("drop");
  if (!isWaitingH) {
    moveBar(-c_.wrongDropPenalty);
    if (c_.wrongDropJumpsMood) {
      moodJump();
    } else {
      waitingTimeH = 0;
    }
  }
}

void SceneTemplate::onMotionFinish() {
  const Flight kind = flight_;
  flight_ = Flight::None;
  if (kind == Flight::Coin) {
    endCoinFlight();
  } else if (kind == Flight::TaskCoin) {
    endTaskCoinFlight();
  } else if (kind == Flight::Return && root() != nullptr) {
    endReturnFlight();  // a dropped room has no source to show again
  }
}

void SceneTemplate::endReturnFlight() {
  if (targetObject == nullptr || dragObject == nullptr) return;
  targetObject->setMouseEnabled(true);
  if (auto* c = dynamic_cast<Container*>(targetObject.get())) c->setMouseChildren(false);
  targetObject->setVisible(true);
  onReturned();
  targetObject = nullptr;
  removeDragObject();
}

void SceneTemplate::endCoinFlight() {
  // After Next the room has been handed over and emptied: only the shared count lasts.
  if (root() == nullptr) {
    countCoin(state());
    return;  // a room that has been dropped runs no continuation
  }
  countCoin(state());
  landCoin();
  afterCoinFlight();
}

void SceneTemplate::landCoin() {
  auto& burst = clip("starMc");
  const auto& end = part("btnHit2");
  burst.setPosition(end.x(), end.y());
  burst.gotoAndPlay(2);
  auto& coin = part("coinMc");
  coin.setVisible(false);
  coin.setX(c_.coinParkX);
  setText("starText", std::to_string(state().taskupStar));
}

}  // namespace lumora
