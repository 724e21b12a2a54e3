// The root's screen changes: which screen is shown, in what order screens are dropped, and the
// screen state that goes with each.
#include "display/device.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/end_screens.h"
#include "shell/level_host.h"
#include "shell/lumora_root.h"
#include "shell/menu_screens.h"
#include "shell/pause_screen.h"

namespace lumora {

namespace {

// The masters that the menu sets whenever it finds nothing to clear.
constexpr int kMenuMusicVolume = 40;
constexpr int kMenuSoundVolume = 100;

template <class T>
std::shared_ptr<T> makeScreen(Runtime& runtime) {
  return runtime.makeAs<T>(T::kSymbol);
}

}  // namespace

// While the pause screen is up, only the remembered state changes. If a win comes beneath it,
// GameState stays "pause", "win" is stored, and unpauseGame() then makes it the state.
void Lumora::enterState(const std::string& state) {
  if (pauseScreenShown()) {
    stateBeneathPause_ = state;
    return;
  }
  GameState = state;
}

// A screen that is already a child is only moved to index 0, so the call may be repeated.
void Lumora::toBottom(DisplayObject& screen) {
  if (screen.parent() != this) addChild(screen.self());
  setChildIndex(&screen, 0);
}

void Lumora::toTop(DisplayObject& screen) { addChild(screen.self()); }

// Accepts a null pointer, and a screen that was made but never added. The reset matters as much as
// the removal: the create methods build a new screen only when the pointer is null.
template <class T>
void Lumora::drop(std::shared_ptr<T>& screen) {
  if (!screen) return;
  if (screen->parent() == this) removeChild(screen.get());
  screen.reset();
}

void Lumora::trackScreen(const std::string& name) {
  if (AppFrame* frame = appFrame()) frame->trackScreen(name);
}

// Does nothing without a host, so the choice of sounds counts only for the first call that finds
// one.
void Lumora::dropHost(HostSounds sounds) {
  if (!container_) return;
  SoundController_Lumora& s = *soundController_;
  if (sounds == HostSounds::Every) {
    s.stopCurrentSound();
    s.stopCurrentMusic();
    s.stopAllSoundEffects();
    s.stopAllMusics();
  } else if (sounds == HostSounds::Effects) {
    s.stopAllSoundEffects();
  }
  container_->removeListeners();
  if (container_->parent() == this) removeChild(container_.get());
  container_.reset();
  if (sounds == HostSounds::Every) {
    // Comes after the reset, so the root's own hold on the level is already gone when the
    // collection runs.
    runtime().device().audio().stopAll();
    runtime().device().collectGarbage();
  }
}

// The end screen's own remove() must run first, as drop() clears the pointer.
void Lumora::dropWin() {
  if (!youWin_) return;
  youWin_->remove();
  drop(youWin_);
}

void Lumora::dropLose() {
  if (!youLose_) return;
  youLose_->remove();
  drop(youLose_);
}

// Drops only the first screen found, in this order, with the host ahead of the rest. Whatever else
// must go is left to playTransition().
void Lumora::clearGraphics() {
  if (container_) {
    dropHost(HostSounds::Every);
  } else if (welcome_) {
    drop(welcome_);
  } else if (tutorial_) {
    drop(tutorial_);
  } else if (youLose_) {
    dropLose();
  } else if (youWin_) {
    dropWin();
  }
}

// The menu's version, with another order: end screens, then card, then host, and again only one is
// dropped. The last branch runs when none of them exists, as on the first start or on return from
// the instructions. There, with musicOff false and soundOff true, music goes to 40 and the effects
// volume is left alone.
void Lumora::clearGraphics1() {
  if (youWin_) {
    dropWin();
  } else if (youLose_) {
    dropLose();
  } else if (tutorial_) {
    drop(tutorial_);
  } else if (container_) {
    dropHost(HostSounds::Effects);  // the level's track plays on until the menu's own replaces it
  } else {
    if (pauseScreenShown()) {
      removeChild(pauseScreen_.get());
      GameState = stateBeneathPause_;  // the menu's state, kept while the pause screen was up
    }
    dropSnapshot();
    if (!state_.musicOff) soundController_->setMusicVolume(kMenuMusicVolume);
    if (!state_.soundOff) soundController_->setSoundVolume(kMenuSoundVolume);
  }
}

// Drops the screens that must make way for number n and puts the new one at the bottom: 1 is the
// menu, 2 the card, 3 the host, 4 the win screen, 5 the lose screen. The new screen must already
// exist, since a null target is not placed. Another number does nothing.
void Lumora::playTransition(int n) {
  DisplayObject* target = nullptr;
  switch (n) {
    case 1:
      drop(instruction_);
      drop(creditScreen_);
      dropWin();
      drop(setting_);
      drop(tutorial_);
      dropHost(HostSounds::None);
      target = welcome_.get();
      break;
    case 2:
      drop(welcome_);
      dropHost(HostSounds::None);
      target = tutorial_.get();
      break;
    case 3:
      drop(welcome_);
      drop(tutorial_);
      target = container_.get();
      break;
    case 4:
      // createYouWin() has already run clearGraphics(), which drops a host first and stops all its
      // sounds, so on that path this finds nothing. The same holds for the lose screen below.
      dropHost(HostSounds::None);
      target = youWin_.get();
      break;
    case 5:
      dropHost(HostSounds::Effects);
      target = youLose_.get();
      break;
    default:
      break;
  }
  if (target != nullptr) toBottom(*target);
}

void Lumora::createWelcome() {
  // Must precede clearGraphics1(), which may take the pause screen off and copy the remembered
  // state into GameState; by then that state has to be "menu".
  enterState("menu");
  // Set here because resetScore() does not touch the level.
  state_.currentLevel = 1;
  clearGraphics1();
  if (!welcome_) welcome_ = makeScreen<Welcome_Lumora>(runtime());
  welcome_->init();
  state_.resetScore();
  soundController_->stopAllSoundEffects();
  // Tests what clearGraphics1() left. Coming from the instructions, instruction_ is still set and
  // playTransition(1) drops it; coming from a level with nothing else open, the host is already
  // gone and the menu is simply placed.
  if (youWin_ || instruction_ || youLose_ || creditScreen_ || tutorial_) {
    playTransition(1);
  } else {
    toBottom(*welcome_);
  }
  soundController_->playMusic(SoundController_Lumora::MUSIC_WELCOME);
}

// init() also runs on a card that already exists, and so turns it to the page of the current
// level.
void Lumora::createTutorial() {
  enterState("play");
  if (!tutorial_) tutorial_ = makeScreen<Tutorial_Lumora>(runtime());
  tutorial_->init();
  playTransition(2);
  decideSound();
}

void Lumora::createInstruction() {
  enterState("inst");
  if (!instruction_) instruction_ = makeScreen<Instruction_Lumora>(runtime());
  instruction_->init();
  toTop(*instruction_);
}

void Lumora::createSetting() {
  enterState("setting");
  if (!setting_) setting_ = makeScreen<SettingScreen_Lumora>(runtime());
  setting_->init();
  toTop(*setting_);
}

void Lumora::createCreditScreen() {
  enterState("credit");
  if (!creditScreen_) creditScreen_ = makeScreen<CreditScreen_Lumora>(runtime());
  creditScreen_->init();
  toTop(*creditScreen_);
}

void Lumora::removeInstructionScreen() {
  drop(instruction_);
  enterState("menu");
}

void Lumora::removeSettingScreen() {
  drop(setting_);
  enterState("menu");
}

void Lumora::removeCreditScreen() {
  drop(creditScreen_);
  enterState("setting");
}

void Lumora::removeExitScreen() {
  // An exit screen that is not on the root is left alone, and so is the screen state.
  if (!exitScreen_ || exitScreen_->parent() != this) return;
  drop(exitScreen_);
}

void Lumora::closeGame() { runtime().device().exitApp(); }

// The order protects the new screen's sounds. clearGraphics() can silence the whole device, so it
// comes first; the effects are stopped before init(), so nothing init() starts is cut off; the
// music starts last. createYouLose() keeps the same order.
void Lumora::createYouWin() {
  enterState("win");
  clearGraphics();
  if (!youWin_) youWin_ = makeScreen<YouWin_Lumora>(runtime());
  soundController_->stopAllSoundEffects();
  youWin_->init();
  playTransition(4);
  soundController_->playMusic(SoundController_Lumora::MUSIC_YOUWIN);
}

void Lumora::createYouLose() {
  enterState("lose");
  runtime().device().setPointerVisible(true);
  clearGraphics();
  if (!youLose_) youLose_ = makeScreen<YouLose_Lumora>(runtime());
  soundController_->stopAllSoundEffects();
  youLose_->init();
  playTransition(5);
  soundController_->playMusic(SoundController_Lumora::MUSIC_GAMEOVER);
}

}  // namespace lumora
