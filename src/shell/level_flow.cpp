// Starting and ending levels: a new host for every start, the track of each level, and what
// follows a finished or lost chapter.
#include <string>

#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/level_host.h"
#include "shell/lumora_root.h"

namespace lumora {

namespace {

// No track: the room that jumps to these levels starts its track itself.
constexpr int kNoTrack = -1;

int trackOfLevel(int level) {
  using S = SoundController_Lumora;
  switch (level) {
    case 1:
      return S::MUSIC_INGAME1;
    case 2:
      return S::MUSIC_INGAME2;
    case 3:
    case 4:
      return S::MUSIC_INGAME3;
    case 5:
      return S::MUSIC_INGAME5;
    case 7:
    case 14:
      return S::MUSIC_INGAME7;
    case 8:
      return S::MUSIC_INGAME8;
    case 13:
      return S::MUSIC_INGAME13;
    default:
      return kNoTrack;
  }
}

}  // namespace

void Lumora::decideSound() {
  const int track = trackOfLevel(state_.currentLevel);
  if (track != kNoTrack) soundController_->playMusic(track);
}

void Lumora::startGame() { startLevel(); }

void Lumora::startLevel() {
  enterState("game");
  clearGraphics();
  container_ = runtime().makeAs<Container_Lumora>(Container_Lumora::kSymbol);
  if (levelSymbols_) container_->setLevelSymbols(levelSymbols_);
  container_->init();
  soundController_->stopAllSoundEffects();
  playTransition(3);
  // A room started beneath the pause screen stays paused; the snapshot shows it.
  if (pauseScreenShown()) drawSnapshot();
  decideSound();
}

void Lumora::endLevel(int n) {
  if (n == 0) {
    createYouLose();
    trackScreen("GameLose");
  } else if (state_.currentLevel < maxLevel) {
    ++state_.currentLevel;
    createTutorial();
    trackScreen(std::to_string(state_.currentLevel));
  } else {
    createYouWin();
    trackScreen("GameWin");
  }
}

}  // namespace lumora
