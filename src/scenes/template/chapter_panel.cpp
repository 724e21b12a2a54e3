// The chapter score panel: its bonus and stars, its three buttons, and the level's two ways out.
#include "display/leaves.h"
#include "display/runtime.h"
#include "scenes/template/chapter_score.h"
#include "scenes/template/scene_template.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr const char* kClosingLaugh = "endLaugh";  // the label of every Zorie that ends a chapter

}  // namespace

void SceneTemplate::startClosingLaugh(const std::string& zorie) {
  clip(zorie).gotoAndStop(kClosingLaugh);
  playEffects("laugh");
  isHappy = true;
  part("btnPause").setMouseEnabled(false);
}

bool SceneTemplate::closingLaughShown(const std::string& zorie) const {
  return clip(zorie).currentLabel() == kClosingLaugh;
}

// The laugh's state is cleared before the panel opens.
void SceneTemplate::endChapter() {
  playEffects("stopLaugh");
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_CLAP);
  isHappy = false;
  happyCnt = 0;
  levelPop = true;
  showHand = false;
  part("bigHand").setVisible(false);
  showMouse();
  showLevelUp();
  endGame = true;
  stopMoodClock();
}

void SceneTemplate::showLevelUp() {
  showHand = false;
  part("bigHand").setX(c_.handEndedX);
  showMouse();
  endGame = true;
  // Arms the coin for one press of the next button; nextPressed() clears it.
  isClick = true;
  state().isLevelUp = true;
  setText("levelScore", std::to_string(gameScore));
  bonusScore = timeBonus(c_, levelTime, gameScore);
  setText("bonusScore", std::to_string(bonusScore));
  // The chapter's total includes the bonus: a score of 300 with a bonus of 50 stores 350. A
  // chapter without a total field stores nothing here.
  if (c_.chapterTotal != nullptr) state().*c_.chapterTotal = gameScore + bonusScore;
  calculateStar();
  if (auto* s = sound()) s->stopAllSoundEffects();
  clip("levelUp").gotoAndPlay(2);
  // Started last, because calculateStar() and the stop above would each cut it off.
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_LEVELUP);
}

void SceneTemplate::calculateStar() {
  state().star = starsFor(c_, levelTime);
  if (c_.chapterStars != nullptr) state().*c_.chapterStars = state().star;
  if (auto* s = sound()) s->stopAllSoundEffects();
}

// The panel must have reached its "end" label; gameOver(1) clears starFlag, which makes the
// buttons dead again.
bool SceneTemplate::panelButtonsLive() const {
  return clip("levelUp").currentLabel() == "end" && state().starFlag;
}

void SceneTemplate::nextPressed() {
  // Remembered before isClick is cleared, since the sound has to wait until gameOver() has
  // silenced all effects. A second press still calls gameOver(1), but without tween or sound.
  const bool coin = isClick;
  if (coin) {
    isClick = false;
    setTweenValue();
  }
  gameOver(1);
  if (coin) {
    if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  }
}

// Time, bar frame, score and level number are all stored before startLevel() is called.
void SceneTemplate::handOver(int level) {
  SharedState& s = state();
  s.lTime = levelTime;
  s.barFrame = clip("gameBar").currentFrame();
  s.scoreGame = gameScore;
  if (auto* controller = sound()) controller->stopAllSoundEffects();
  s.currentLevel = level;
  if (Lumora* r = root()) r->startLevel();
}

void SceneTemplate::gameOver(int n) {
  showMouse();
  Lumora* r = root();
  if (r == nullptr) return;  // handed over already: a late flight ends nothing twice
  SharedState& s = state();
  if (n != 0 || c_.timeOutClearsStarFlag) s.starFlag = false;
  if (auto* controller = sound()) controller->stopAllSoundEffects();
  // Only 0 stores a score here, and without a bonus; for other values showLevelUp() is where the
  // total with the bonus is written.
  if (n == 0) {
    if (c_.chapterTotal != nullptr) {
      s.*c_.chapterTotal = gameScore;
    } else {
      s.scoreGame = gameScore;
    }
    endGame = true;
    r->endLevel(0);
  } else {
    r->endLevel(1);
  }
}

}  // namespace lumora
