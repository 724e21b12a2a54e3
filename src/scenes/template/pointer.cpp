// Presses, the hover flag, the hand cursor, the hint hand and the pause button.
#include <algorithm>

#include "display/runtime.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {

// Handles a press in a fixed order: buttons first, then whatever is carried, and last a new
// pick-up. Each step reads dragObject again, because the step before may have changed it.
void SceneTemplate::onDown(const Event& e) {
  // The dispatcher keeps this room alive; a button below may drop it from the root.
  str = e.target != nullptr ? e.target->name() : "";
  pressButton(str);
  if (root() == nullptr) return;  // Replay or Home handed the room over: it has nothing left
  // Buttons still answer during a flight, but nothing can be dropped or picked up until it lands.
  if (flightRunning()) return;
  if (dragObject != nullptr && dragObject->name() == "DZorie") checkAct();
  if (dragObject != nullptr) onBabyClick();
  // Still carrying an item here sends it back to its source. dragObject stays set during that
  // flight, so the pick-up test below fails for this press.
  if (dragObject != nullptr && dragObject->name() != "DZorie" && targetObject != nullptr &&
      c_.wrongDropFliesBack) {
    setTweenValue();
  }
  if (dragObject == nullptr && canPick) pressCase(str);
}

// True when the name is a pick source and a copy was asked for. The caller has already checked
// that the hand is empty and canPick is set.
bool SceneTemplate::pressCase(const std::string& name) {
  if (std::find(c_.pickSources.begin(), c_.pickSources.end(), name) == c_.pickSources.end()) {
    return false;
  }
  attachDragObject();
  return true;
}

void SceneTemplate::pressButton(const std::string& name) {
  if (name == "btnPause") {
    pausePressed();
  } else if (name == "btnNextTS") {
    taskNextPressed();
  } else if (name == "btnNext" || name == "btnReplay" || name == "btnHome") {
    if (!panelButtonsLive()) return;
    if (name == "btnNext") {
      nextPressed();
      return;
    }
    // Replay and Home leave the room; their sound is heard over what comes next.
    if (auto* s = sound()) s->stopAllSoundEffects();
    state().starFlag = false;
    // Kept in a local because root() turns null once the room is handed over.
    Lumora* r = root();
    if (r == nullptr) return;
    if (name == "btnReplay") {
      beforeReplay();
      r->startLevel();
    } else {
      r->createWelcome();
    }
    if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  }
}

void SceneTemplate::pausePressed() {
  if (c_.pauseShowsPress) {
    auto& hand = part("bigHand");
    hand.setVisible(false);
    hand.setX(c_.handPausedX);
    showHand = false;
  }
  // A return flight counts as carried.
  if (dragObject != nullptr || state().Paused || root() == nullptr) return;
  if (c_.pauseShowsPress) clip("btnPause").gotoAndStop(2);  // before the snapshot is taken
  root()->pauseGame();
  state().Paused = true;
  if (c_.pauseShowsPress) showHand = true;
}

void SceneTemplate::onMove(const Event& e) {
  // The flag holds until onOut clears it, so a run of move events starts the hover sound once at
  // most.
  if (isOnBtn) return;
  isOnBtn = true;
  if (c_.hoverSound && e.target != nullptr && e.target->name() == "btnNext") {
    if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_MOUSEOVER);
  }
}

void SceneTemplate::onOut(const Event& e) {
  if (e.target != nullptr && e.target->name() == "btnNext") return;
  isOnBtn = false;
  if (c_.hoverSound) {
    if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_MOUSEOVER);
  }
}

Point SceneTemplate::pointer() const { return globalToLocal(runtime().stage().pointer()); }

bool SceneTemplate::pointerWithin(const std::string& place) const {
  // False asks for the bounding box and not the drawn shape, with the pointer in stage
  // coordinates.
  return part(place).hitTestPoint(runtime().stage().pointer(), false);
}

void SceneTemplate::attachHand() {
  if (!showHand) return;
  auto& hand = part("bigHand");
  // A position counts in the parent's space: under an unscaled parent placed at x 50, a pointer at
  // x 200 needs x 150.
  const Point at = hand.parent() != nullptr
                       ? hand.parent()->globalToLocal(runtime().stage().pointer())
                       : pointer();
  hand.setPosition(at.x, at.y);
  // The hand lies right under the pointer and would otherwise take the presses meant for what is
  // beneath it.
  hand.setMouseEnabled(false);
  if (auto* c = dynamic_cast<Container*>(&hand)) c->setMouseChildren(false);
  hand.setVisible(true);
}

void SceneTemplate::hand1Position(const std::string& label) { clip("hand1").gotoAndStop(label); }

// While something is carried the catcher takes the mouse and the hand cursor is hidden; with an
// empty hand it lets presses through. It does not set showHand again.
void SceneTemplate::stepPressCatcher() {
  auto& catcher = part("soundPannel");
  if (dragObject != nullptr) {
    catcher.setMouseEnabled(true);
    part("bigHand").setVisible(false);
    showHand = false;
  } else {
    catcher.setMouseEnabled(false);
  }
}

}  // namespace lumora
