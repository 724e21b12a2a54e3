// Zorie's mood clock, the mood jump of a wrong drop, and the mood sounds that no longer fit.
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"

namespace lumora {
namespace {

bool has(const std::string& label, const char* part) {
  return label.find(part) != std::string::npos;
}

}  // namespace

// Callers make sure that currentZorie is set. A move of kind None returns before the effect, so a
// label without a next mood stays silent.
void SceneTemplate::applyMood(const MoodMove& m) {
  switch (m.kind) {
    case MoodMove::Kind::None:
      return;
    case MoodMove::Kind::ToLabel:
      currentZorie->gotoAndStop(m.label);
      break;
    case MoodMove::Kind::NextFrame:
      currentZorie->nextFrame();
      break;
    case MoodMove::Kind::PrevFrame:
      currentZorie->prevFrame();
      break;
  }
  playEffects(m.effect);
}

void SceneTemplate::setShakeFunction() {
  isSpecExp = true;
  isWaitingH = false;
  waitingTimeH = 0;
}

void SceneTemplate::stopShakeHint() {
  isSpecExp = false;
  stopMoodClock();
  playEffects("shakeSoundStop");
}

void SceneTemplate::ZorieReaction() {
  if (isSpecExp) {
    // From 0, a step of 40 acts on the 41st call; the count then goes on from 1, so later steps
    // come 40 calls apart.
    if (waitingTimeH >= c_.moodStep) {
      shakeEffect();
      waitingTimeH = 0;
    }
    ++waitingTimeH;
    return;
  }
  // Tested only after the shake hint, which runs without a live Zorie.
  if (currentZorie == nullptr) return;
  if (waitingTimeH >= c_.moodStep) {
    applyMood(moodStepFor(currentZorie->currentLabel()));
    waitingTimeH = 0;
  }
  ++waitingTimeH;
}

void SceneTemplate::moodJump() {
  if (isWaitingH || currentZorie == nullptr) return;
  // The qualifier is needed: inside the class the plain name finds this method and not the label
  // rule.
  applyMood(lumora::moodJump(currentZorie->currentLabel()));
  waitingTimeH = 0;
}

void SceneTemplate::stopZorieLoopSounds() {
  if (currentZorie == nullptr) return;
  const std::string label = currentZorie->currentLabel();
  if (!has(label, "crying")) playEffects("stopCry");
  // The search is case-sensitive, so "sobbing" does not find the "ExpSobbing" labels and both are
  // tested.
  if (!has(label, "sobbing") && !has(label, "ExpSobbing")) playEffects("stopSob");
  // These two go to the controller directly, so the level's end does not keep them sounding.
  auto* s = sound();
  if (s == nullptr) return;
  if (!has(label, "watch")) s->stopSound(SoundController_Lumora::SOUND_WATCH);
  // "headinHat" keeps the tense sound although its label contains neither word.
  if (!has(label, "tense") && !has(label, "ExpTense") && label != "headinHat") {
    s->stopSound(SoundController_Lumora::SOUND_TENSED);
  }
}

}  // namespace lumora
