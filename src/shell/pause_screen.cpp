/*
 * Runs the pause screen's switches and its two ways out. pauseGame() puts the one screen on top
 * and calls init() at each pause, which redraws the switches from the shared flags. A press on a
 * switch changes its flag and frame together, while both play and home end in unpauseGame(), which
 * sets the volumes.
 */
#include "shell/pause_screen.h"

#include "display/device.h"
#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shell_parts.h"

namespace lumora {

namespace {

constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;

}  // namespace

void PauseScreen_Lumora::registerClass(Library& library) {
  library.registerClass(kSymbol, [](const Init& i) {
    auto screen = std::make_shared<PauseScreen_Lumora>(i);
    // The hand picture is only a picture: presses go through it to the screen.
    if (auto* hand = dynamic_cast<Container*>(screen->find("bighand"))) {
      hand->setMouseEnabled(false);
      hand->setMouseChildren(false);
    }
    // The switches show a button cursor on either frame.
    for (const char* name : {"soundBn", "soundBnEffects"}) part(*screen, name).setButtonMode(true);
    return screen;
  });
}

void PauseScreen_Lumora::init() {
  runtime().device().setPointerVisible(false);
  listen(EventType::PointerDown, [this](const Event& e) { onPress(e); });
  showSwitches();
}

// Read again at each pause, as the flags may have changed on the settings screen since the last
// one. With musicOff true and soundOff false, the music switch stops on frame 2 and the effects
// switch on frame 1.
void PauseScreen_Lumora::showSwitches() {
  const SharedState& state = sharedState(*this);
  part<Clip>(*this, "soundBn").gotoAndStop(state.musicOff ? kOffFrame : kOnFrame);
  part<Clip>(*this, "soundBnEffects").gotoAndStop(state.soundOff ? kOffFrame : kOnFrame);
}

void PauseScreen_Lumora::remove() { stopListening(EventType::PointerDown); }

void PauseScreen_Lumora::onPress(const Event& e) {
  SharedState& state = sharedState(*this);
  const std::string control = controlOf(e, *this, {"s1", "s2", "s3", "s4", "btnPlay", "BtnHome"});
  auto& music = part<Clip>(*this, "soundBn");
  auto& effects = part<Clip>(*this, "soundBnEffects");
  if (control == "s3") {
    effects.gotoAndStop(kOffFrame);
    state.soundOff = true;
  } else if (control == "s4") {
    effects.gotoAndStop(kOnFrame);
    state.soundOff = false;
  } else if (control == "s1") {
    music.gotoAndStop(kOffFrame);
    state.musicOff = true;
  } else if (control == "s2") {
    music.gotoAndStop(kOnFrame);
    state.musicOff = false;
  }
  Lumora* game = root();
  if (game == nullptr) return;
  if (control == "btnPlay") {
    game->unpauseGame();
  } else if (control == "BtnHome" && state.Paused) {
    // unpauseGame() calls remove() again, which finds no listener and does nothing.
    remove();
    // Must be set before the call: unpauseGame() takes the pause screen off, then tests this flag,
    // clears it and creates the menu.
    state.pauseHome = true;
    game->unpauseGame();
    playSound(*this, SoundController_Lumora::SOUND_SELECTION);
  }
}

}  // namespace lumora
