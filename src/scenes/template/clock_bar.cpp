// The clock, the score and the progress bar, and effects by name.
#include <algorithm>

#include "display/leaves.h"
#include "display/runtime.h"
#include "scenes/template/chapter_score.h"
#include "scenes/template/effect_table.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"

namespace lumora {
namespace {

constexpr int kLastTickOfSecond = Runtime::kTicksPerSecond - 1;
constexpr int kSmoothFillPace = 3;  // the bar moves on every third tick of a smooth fill

}  // namespace

void SceneTemplate::getGameTime(int seconds) { setText("txtTime", clockText(seconds)); }

// One tick of the clock. False comes back only on the tick whose time-out has just ended the
// level; a held clock counts as true.
bool SceneTemplate::stepClock() {
  if (clockHeld()) return true;
  if (c_.clock == ClockDirection::Up) {
    if (tempTime < kLastTickOfSecond) {
      ++tempTime;
    } else {
      tempTime = 0;
      getGameTime(++levelTime);
    }
    return true;
  }
  // A countdown already at zero stays there, so the time-out below cannot run again from later
  // ticks.
  if (levelTime <= 0) return true;
  if (tempTime < kLastTickOfSecond) {
    ++tempTime;
    return true;
  }
  tempTime = 0;
  getGameTime(--levelTime);
  // A level that has already ended lets its last second run out without a time-out.
  if (levelTime > 0 || endGame || endFlag) return true;
  timeOut();
  return false;
}

void SceneTemplate::timeOut() {
  if (dragObject != nullptr) {
    removeDragObject();
    canPick = false;
  }
  part("bigHand").setX(c_.handEndedX);
  showMouse();
  gameOver(0);
}

void SceneTemplate::updateScoreBar() {
  gameScore += c_.pointsPerAction;
  // The step is read before the flag is set, so the first action moves the bar by firstBarStep and
  // later ones by laterBarStep.
  moveBar(barStep());
  isFirstScore = true;
}

int SceneTemplate::barStep() const { return isFirstScore ? c_.laterBarStep : c_.firstBarStep; }

void SceneTemplate::meetWish() {
  clip("bubbleH").gotoAndStop(1);
  stopMoodClock();
  updateScoreBar();
  hand1Position("blank");
}

void SceneTemplate::moveBar(int frames) {
  auto& bar = clip("gameBar");
  // Frames count from 1, so a penalty of 2 on frame 2 stops at 1, and a step past the last frame
  // stays on it.
  bar.gotoAndStop(std::clamp(bar.currentFrame() + frames, 1, bar.totalFrames()));
}

void SceneTemplate::countDown1() {
  if (++timeCounter1 != c_.smoothFillLength) return;
  timeCounter1 = 0;
  barFilling = false;
  babyHappy = false;
}

void SceneTemplate::stepSmoothFill() {
  // From 1 the count goes 2, 3, then moves the bar and returns to 1, so 32 calls move it 10
  // frames.
  if (happyCount % kSmoothFillPace == 0) {
    happyCount = 1;
    moveBar(1);
  } else {
    ++happyCount;
  }
}

void SceneTemplate::playEffects(const std::string& name) {
  // The mute covers the stop rows too, so a sound that must end after this point has to be stopped
  // on the controller directly.
  if (endGame || (c_.effectsMuteAtZero && levelTime <= 0)) return;
  const Effect* effect = findEffect(name);
  auto* s = sound();
  if (effect == nullptr || s == nullptr) return;
  if (effect->action == EffectAction::Play) {
    s->playSound(effect->sound);
  } else {
    s->stopSound(effect->sound);
  }
}

}  // namespace lumora
