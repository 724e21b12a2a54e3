// Picking up, carrying and dropping: the pick-up copy on the pointer, Zorie lifted and put down,
// and an item given to its receiver.
#include "display/runtime.h"
#include "scenes/template/scene_template.h"

namespace lumora {

void SceneTemplate::follow(DisplayObject& copy) {
  // The copy's registration point on the pointer at once, and from every move on.
  dragObject = &copy;
  // The copy sits right under the pointer, so it must take no mouse events itself or it would
  // catch the presses meant for whatever lies beneath.
  copy.setMouseEnabled(false);
  if (auto* c = dynamic_cast<Container*>(&copy)) c->setMouseChildren(false);
  // setPosition() works in the parent's coordinates, so the stage pointer is converted first; a
  // copy without a parent takes pointer() as it is.
  const Point at = copy.parent() != nullptr
                       ? copy.parent()->globalToLocal(runtime().stage().pointer())
                       : pointer();
  copy.setPosition(at.x, at.y);
  runtime().stage().startDrag(copy, true);
}

// `str` names the pressed item and "D" + `str` its copy: "Cap" is hidden and "DCap" carried.
// Nothing happens while another copy is held, after the end, or when picking is barred.
void SceneTemplate::attachDragObject() {
  if (dragObject != nullptr || endGame || !canPick) return;
  auto& source = part(str);
  source.setVisible(false);
  targetObject = &source;
  auto& copy = part("D" + str);
  dragObject = &copy;
  playEffects("click");
  part("bigHand").setVisible(false);
  actProp();
  follow(copy);
}

// False means that nothing was changed. After a lift currentZorie still points at the blanked
// figure, until checkAct() moves it to the drop's next one.
bool SceneTemplate::liftZorie(const std::string& pressed, const std::string& dropPlace,
                              const std::string& hintLabel) {
  if (currentZorie == nullptr || currentZorie->name() != pressed || !bubbleAtCanAct()) {
    return false;
  }
  auto& copy = clip("DZorie");
  copy.gotoAndStop(1);
  follow(copy);
  currentZorie->gotoAndStop("blank");
  currentZorie->setMouseEnabled(false);
  currentZorie->setMouseChildren(false);
  clip("bubbleH").gotoAndStop(1);
  stopMoodClock();
  hand1Position(hintLabel);
  part(dropPlace).setMouseEnabled(true);
  return true;
}

void SceneTemplate::checkAct() {
  if (dragObject == nullptr) return;
  for (const ZorieDrop& drop : c_.zorieDrops) {
    if (drop.wish != nextActionH || !pointerWithin(drop.place)) continue;
    removeDragObject();
    updateScoreBar();
    part(drop.place).setMouseEnabled(false);
    hand1Position("blank");
    currentZorie = &clip(drop.nextZorie);
    currentZorie->setMouseEnabled(true);
    currentZorie->gotoAndStop("normal");
    onZoriePlaced(drop);
    return;
  }
}

void SceneTemplate::onBabyClick() {
  if (dragObject == nullptr) return;
  for (const Receiver& r : c_.receivers) {
    if (r.copy != dragObject->name() || currentZorie == nullptr ||
        currentZorie->name() != r.zorie || r.wish != nextActionH || !bubbleAtCanAct() ||
        !pointerWithin(r.place.empty() ? r.receiver : r.place)) {
      continue;
    }
    // This hook still finds the copy in dragObject; onReceived() runs when it is cleared and the
    // reaction has started.
    beforeReceived(r);
    removeDragObject();
    stopMoodClock();
    clip("bubbleH").gotoAndStop(1);
    updateScoreBar();
    hand1Position("blank");
    clip(r.receiver).gotoAndPlay(r.reaction);
    onReceived(r);
    return;
  }
}

void SceneTemplate::removeDragObject() {
  if (dragObject != nullptr) {
    if (runtime().stage().dragged() == dragObject) runtime().stage().stopDrag();
    // Parking changes x alone; follow() sets both coordinates again at the next pick-up.
    dragObject->setX(c_.parkX);
    dragObject = nullptr;
  }
  // Once the level has ended the hint hand must stay away, so showHand is left as it is.
  if (endGame) return;
  showHand = true;
  attachHand();
}

}  // namespace lumora
