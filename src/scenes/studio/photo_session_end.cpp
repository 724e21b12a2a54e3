// The two ways out of the shoot once a set of three photos is done: finish (Zorie's cheer, then
// the chapter score panel, whose Next leads to the win screen) and back to the studio to change
// the prop. The bonus and the stars rest on the seconds the chapter has used.
#include "scenes/studio/photo_session.h"
#include "scenes/studio/studio_props.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kStudioLevel = 13;
constexpr int kShootLevel = 14;

}  // namespace

void Step14_Lumora::pressFinish() {
  updateScoreBar();
  for (const char* control : {"backMc", "cameraBtn", "bgBtn", "cameraFlip"}) {
    setControl(control, false);
  }
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  disabledButton();
  canPick = false;
  startClosingLaugh("zorie");
  auto& bar = clip("gameBar");
  bar.gotoAndStop(bar.totalFrames());
  endFlag = true;
}

bool Step14_Lumora::celebrationEnded() {
  if (!closingLaughShown("zorie")) return false;
  endChapter();
  state().isLevelUp = false;  // the studio's panel leaves it as it was
  state().scoreGame = 0;      // the chapter's score is in its total now
  return true;
}

// Only the first Back of a game scores; the chapter's clock, bar and score go to the studio.
void Step14_Lumora::pressBack() {
  SharedState& s = state();
  if (!s.globalBack) {
    s.globalBack = true;
    updateScoreBar();
  }
  disabledButton();
  playEffects("bubbleSoundStop");
  canPick = false;
  handOver(kStudioLevel);
  playEffects("selectButtonSound");  // heard over the studio's start
}

void Step14_Lumora::gameOver(int n) {
  if (n == 1 && root() != nullptr) state().currentLevel = kShootLevel;  // the last: the win screen
  SceneTemplate::gameOver(n);
}

// The chapter from the studio's first visit: no prop, the lamps and the hint to earn again.
void Step14_Lumora::beforeReplay() {
  SharedState& s = state();
  s.isLevelUp = false;
  for (const StudioProp& p : studioProps()) s.*p.held = false;
  s.isAnimation = false;
  s.globalBack = false;
  s.isGlobalLamp1 = false;
  s.isGlobalLamp2 = false;
  s.isGlobalLamp3 = false;
  s.isGlobalHand = false;
  s.isCamFlip = "normal";
  s.bgCount = 0;
  s.currentLevel = kStudioLevel;
}

}  // namespace lumora
