/*
 * Builds the root and brings up the first menu. The constructor hands the shared state to the
 * runtime, and Main() then adds the sound controller, the pause screen and the stage listeners
 * before initialise() shows the menu. That order matters, because createWelcome() uses the sound
 * controller without a null test.
 */
#include "shell/lumora_root.h"

#include "display/device.h"
#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/end_screens.h"
#include "shell/level_host.h"
#include "shell/link_bridge.h"
#include "shell/look_symbols.h"
#include "shell/menu_screens.h"
#include "shell/pause_screen.h"
#include "shell/star_symbols.h"

namespace lumora {

Lumora::Lumora(const Init& init) : GameRoot(init) {
  runtime().provide(&state_);
  startLinkHandler(runtime().device());
  stop();
}

// Both records are withdrawn while they are still alive, since members are destroyed only after
// this body. The sound controller is null if Main() never ran.
Lumora::~Lumora() {
  runtime().withdraw(&state_);
  if (soundController_) runtime().withdraw(soundController_.get());
}

void Lumora::registerClasses(Library& library) {
  library.registerClass(kSymbol, [](const Init& init) { return std::make_shared<Lumora>(init); });
  Container_Lumora::registerClass(library);
  registerMenuScreens(library);
  PauseScreen_Lumora::registerClass(library);
  registerEndScreens(library);
  registerStarSymbols(library);
  registerLookSymbols(library);
  registerLinkButtons(library);
}

void Lumora::setPortal(const std::string& code) {
  currentOS = code;
  setLinkPortal(code);
}

void Lumora::Main() {
  soundController_ = std::make_unique<SoundController_Lumora>(runtime().device().audio());
  state_.soundController = soundController_.get();
  runtime().provide(soundController_.get());
  pauseScreen_ = runtime().makeAs<PauseScreen_Lumora>(PauseScreen_Lumora::kSymbol);
  Stage& stage = *this->stage();
  stage.setExactFit();
  // The listeners die with the root: the stage outlives it only at the very end of the run.
  const std::weak_ptr<DisplayObject> weak = weak_from_this();
  // weak_from_this() gives a usable pointer only once a shared_ptr owns the root, so these
  // listeners belong in Main(): taken in the constructor, it would be empty and no handler would
  // ever act.
  stage.addEventListener(EventType::KeyDown, [this, weak](const Event& e) {
    if (weak.lock()) onKey(e);
  });
  stage.addEventListener(EventType::Activate, [this, weak](const Event&) {
    if (weak.lock()) onActivate();
  });
  stage.addEventListener(EventType::Deactivate, [this, weak](const Event&) {
    if (weak.lock()) onDeactivate();
  });
  initialise();
}

void Lumora::initialise() {
  if (Stage* s = stage()) s->setFocus(this);
  createWelcome();
}

}  // namespace lumora
