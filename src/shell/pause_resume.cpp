// Pause and resume, and every master-volume change that comes with them or with the app going to
// the background and back.
#include "display/device.h"
#include "display/render.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/level_host.h"
#include "shell/lumora_root.h"
#include "shell/pause_screen.h"

namespace lumora {

namespace {

constexpr int kResumeVolume = 60;
constexpr int kResumeActiveVolume = 80;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

bool Lumora::pauseScreenShown() const { return pauseScreen_ && pauseScreen_->parent() == this; }

void Lumora::raiseMasters(int volume) {
  if (!state_.musicOff) soundController_->setMusicVolume(volume);
  if (!state_.soundOff) soundController_->setSoundVolume(volume);
}

void Lumora::drawSnapshot() {
  if (!pausedBmp_)
    pausedBmp_ = std::make_shared<BitmapData>(kSnapshotWidth, kSnapshotHeight, kOpaqueWhite);
  if (container_) {
    if (Renderer* renderer = runtime().device().renderer())
      pausedBmp_->draw(*container_, *renderer);
  }
  if (!snapshot_) snapshot_ = std::make_shared<Bitmap>(pausedBmp_);
  if (snapshot_->parent() != pauseScreen_.get()) pauseScreen_->addChildAt(snapshot_, 0);
}

void Lumora::dropSnapshot() {
  if (snapshot_ && snapshot_->parent() != nullptr)
    snapshot_->parent()->removeChild(snapshot_.get());
  snapshot_.reset();
  pausedBmp_.reset();
}

void Lumora::pauseGame() {
  if (goingToClose || !soundController_) return;
  if (container_) {
    if (!pauseScreenShown()) stateBeneathPause_ = GameState;
    toTop(*pauseScreen_);
    pauseScreen_->init();
    GameState = "pause";
    drawSnapshot();
    state_.Paused = true;
  }
  soundController_->setMusicVolume(0);
  soundController_->setSoundVolume(0);
}

void Lumora::unpauseGame() {
  // The state of what lies beneath: "game", unless a room changed the screen meanwhile.
  GameState = pauseScreenShown() ? stateBeneathPause_ : "game";
  stateBeneathPause_ = "game";
  if (pauseScreenShown()) {
    pauseScreen_->remove();
    soundController_->playSound(SoundController_Lumora::SOUND_SELECTION);
    removeChild(pauseScreen_.get());
  }
  dropSnapshot();
  raiseMasters(kResumeVolume);
  if (state_.gameIsActive) raiseMasters(kResumeActiveVolume);
  if (state_.pauseHome) {
    state_.pauseHome = false;
    createWelcome();
  }
  // A room's own hold (a photo developing) outlasts the resume, but not the room: after Home
  // there is none, and the menu's next room must not start paused.
  const Step_Lumora* level = container_ ? container_->step() : nullptr;
  state_.Paused = level != nullptr && level->holdsItselfPaused();
}

void Lumora::onActivate() {
  state_.gameIsActive = true;
  runtime().device().keepAwake();
  if (!pauseScreenShown()) raiseMasters(kResumeVolume);
}

void Lumora::onDeactivate() {
  state_.gameIsActive = false;
  pauseGame();
}

}  // namespace lumora
