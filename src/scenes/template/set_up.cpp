// Building a room: the set-up of its constructor and of init, and the lookups the rest uses.
#include <algorithm>
#include <stdexcept>

#include "display/device.h"
#include "display/leaves.h"
#include "display/runtime.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {

SceneTemplate::SceneTemplate(const Init& init, LevelConstants constants)
    : Step_Lumora(init), c_(std::move(constants)) {
  setScreen();
}

// The constructor runs this, so t1, t2 and currentZorie are still empty here; init() fills them
// later. A Carried room takes clock, score and bar from the shared state, while any other starts
// its clock at startTime and leaves gameScore at 0.
void SceneTemplate::setScreen() {
  setText("starText", std::to_string(state().taskupStar));
  part("btnHit").setMouseEnabled(false);
  part("btnHit2").setMouseEnabled(false);
  part("btnPause").setButtonMode(true);
  if (c_.start == StartValues::Carried) {
    levelTime = state().lTime;
    gameScore = state().scoreGame;
    // Frames count from 1, so a stored barFrame of 0 becomes frame 1, while 7 stays 7.
    clip("gameBar").gotoAndStop(std::max(1, state().barFrame));
    getGameTime(levelTime);
    setText("scoreText", std::to_string(gameScore));
  } else {
    levelTime = c_.startTime;
  }
  for (const std::string& name : c_.blankList) {
    auto* blank = findAs<Clip>(name);
    if (blank == nullptr) continue;  // a room's list may name what its art leaves out
    blank->gotoAndStop("blank");
    blank->setMouseEnabled(false);
    blank->setMouseChildren(false);
  }
  clip("zorie").gotoAndStop("normal");
  // Unlike a name in the blank list, a pick source missing from the art throws, through part().
  for (const std::string& name : c_.pickSources) part(name).setMouseEnabled(false);
}

// Until this has run, flightRunning() finds t1 null and answers false, and the first-wish count
// stands still.
void SceneTemplate::init() {
  // Both tweens are made idle; only the end of the x tween is listened to (see startFlight).
  auto& tweens = runtime().tweens();
  t1 = tweens.make(nullptr, TweenProperty::X, 0, 0, c_.flightSeconds, TweenEase::RegularOut);
  t2 = tweens.make(nullptr, TweenProperty::Y, 0, 0, c_.flightSeconds, TweenEase::RegularOut);
  currentZorie = &clip("zorie");
  getGameTime(levelTime);
  for (const std::string& name : c_.dropPlaces) part(name).setMouseEnabled(false);
  state().starFlag = false;
  // From here each tick that reaches stepFirstWish() adds to orderWait, and decideFirstAction()
  // runs when it equals firstWishDelay.
  canShow = true;
}

DisplayObject& SceneTemplate::part(const std::string& name) const {
  DisplayObject* found = find(name);
  if (found == nullptr) throw std::logic_error(symbolName() + " has no part \"" + name + "\"");
  return *found;
}

// A missing child throws in part(); a child of another type makes the pointer cast null and throws
// here, so callers never get a null.
Clip& SceneTemplate::clip(const std::string& name) const {
  auto* found = dynamic_cast<Clip*>(&part(name));
  if (found == nullptr) throw std::logic_error(symbolName() + ": \"" + name + "\" is no symbol");
  return *found;
}

SoundController_Lumora* SceneTemplate::sound() const {
  return runtime().service<SoundController_Lumora>();
}

void SceneTemplate::setText(const std::string& field, const std::string& text) const {
  auto* t = dynamic_cast<TextField*>(&part(field));
  if (t == nullptr) throw std::logic_error(symbolName() + ": \"" + field + "\" is no text");
  t->setText(text);
}

void SceneTemplate::showMouse() { runtime().device().setPointerVisible(true); }

}  // namespace lumora
