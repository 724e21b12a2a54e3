// The hardware back key: it never leaves the app; what it does depends on the screen shown.
#include "display/runtime.h"
#include "shell/end_screens.h"
#include "shell/exit_screen.h"
#include "shell/lumora_root.h"

namespace lumora {

void Lumora::onKey(const Event& e) {
  if (e.key != Key::Back) return;
  // Done before the state checks, so the key is swallowed even when the branches below do nothing.
  e.preventDefault();
  const AppFrame* frame = appFrame();
  // Without a frame in its "play" state there is no screen to act on.
  if (frame == nullptr || frame->frameState() != "play") return;
  const auto toMenu = [this] {
    state_.currentLevel = 1;
    state_.Paused = false;
    createWelcome();
  };
  if (GameState == "menu") {
    // A second press while the popup is open must not stack another one.
    if (exitScreen_) return;
    exitScreen_ = runtime().makeAs<ExitScreen_Lumora>(ExitScreen_Lumora::kSymbol);
    toTop(*exitScreen_);
    exitScreen_->init();
  } else if (GameState == "inst") {
    removeInstructionScreen();
  } else if (GameState == "setting") {
    removeSettingScreen();
  } else if (GameState == "credit") {
    removeCreditScreen();
  } else if (GameState == "play" || GameState == "game") {
    toMenu();
  } else if (GameState == "win") {
    // remove() ends the win screen's sounds, presses and ticks before the menu is built.
    if (youWin_) youWin_->remove();
    toMenu();
  } else if (GameState == "lose") {
    if (youLose_) youLose_->remove();
    toMenu();
  } else if (GameState == "pause") {
    // Back resumes the paused game rather than leaving for the menu.
    unpauseGame();
  }
}

}  // namespace lumora
