/*
 * Registers the menu and its side screens and turns clicks on them into calls on the root. Each
 * init() adds one click listener. Its handler fetches the root, asks controlOf() which listed
 * control was hit, calls the root for the screen change and then plays the selection sound. A
 * click that matches no listed control changes nothing and makes no sound.
 */
#include "shell/menu_screens.h"

#include "display/device.h"
#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/settings_links.h"
#include "shell/shell_parts.h"
#include "shell/sound_switches.h"

namespace lumora {

using S = SoundController_Lumora;

// The root makes its screens by these symbols, so this must run before the first of them is
// created.
void registerMenuScreens(Library& library) {
  library.registerClass(Welcome_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Welcome_Lumora>(i); });
  library.registerClass(Instruction_Lumora::kSymbol, [](const Clip::Init& i) {
    return std::make_shared<Instruction_Lumora>(i);
  });
  library.registerClass(SettingScreen_Lumora::kSymbol, [](const Clip::Init& i) {
    return std::make_shared<SettingScreen_Lumora>(i);
  });
  library.registerClass(CreditScreen_Lumora::kSymbol, [](const Clip::Init& i) {
    return std::make_shared<CreditScreen_Lumora>(i);
  });
  library.registerClass(Tutorial_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Tutorial_Lumora>(i); });
  library.registerClass(ExitScreen_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<ExitScreen_Lumora>(i); });
  registerSoundSwitches(library);
}

// The menu.

void Welcome_Lumora::init() {
  listen(EventType::Click, [this](const Event& e) { onClick(e); });
}

// Called here only on the way to the card. The side screens open over the menu without it, so the
// menu keeps its listener while they are up.
void Welcome_Lumora::remove() {
  for (int id : {S::SOUND_WATCH, S::SOUND_LAUGH, S::SOUND_SWITCHONOFF, S::SOUND_VIOLINE}) {
    stopSound(*this, id);
  }
  stopListening(EventType::Click);
}

void Welcome_Lumora::onClick(const Event& e) {
  Lumora* game = root();
  if (game == nullptr) return;
  const std::string control = controlOf(
      e, *this,
      {"BtnPlay", "BtnInstruction", "BtnCredit", "BtnSetting", "BtnClose", "BtnMoreGame"});
  if (control == "BtnPlay") {
    remove();
    game->createTutorial();
  } else if (control == "BtnInstruction") {
    // The menu is not dropped for a side screen. When createWelcome() later runs init() on this
    // same menu, listen() finds its slot filled and adds no second listener.
    game->createInstruction();
  } else if (control == "BtnCredit") {
    game->createCreditScreen();
  } else if (control == "BtnSetting") {
    game->createSetting();
  } else if (control == "BtnClose") {
    // Set before the exit call because pauseGame() returns at once when it is set: a deactivation
    // that comes with the exit then neither pauses nor changes the volumes.
    game->goingToClose = true;
    game->closeGame();
    return;  // no sound
  } else if (control != "BtnMoreGame") {
    return;  // the more-games symbol opens its link itself; the menu only clicks
  }
  playSound(*this, S::SOUND_SELECTION);
}

// The instructions screen.

void Instruction_Lumora::init() {
  listen(EventType::Click, [this](const Event& e) { onClick(e); });
  // The menu beneath has not run its remove(), which would have stopped this sound.
  stopSound(*this, S::SOUND_LAUGH);
}

void Instruction_Lumora::removeListeners() { stopListening(EventType::Click); }

void Instruction_Lumora::onClick(const Event& e) {
  Lumora* game = root();
  if (game == nullptr || controlOf(e, *this, {"BtnBack"}).empty()) return;
  removeListeners();
  // Leaves by way of the full menu start, not removeInstructionScreen(): the level goes back to 1,
  // the story state is reset, and playTransition(1) drops this screen.
  game->createWelcome();
  playSound(*this, S::SOUND_SELECTION);
}

// The settings screen.

void SettingScreen_Lumora::init() {
  listen(EventType::Click, [this](const Event& e) { onClick(e); });
}

void SettingScreen_Lumora::removeListeners() { stopListening(EventType::Click); }

void SettingScreen_Lumora::onClick(const Event& e) {
  Lumora* game = root();
  if (game == nullptr) return;
  const std::string control =
      controlOf(e, *this, {"BtnBack", "BtnCredit", "BtnFacebook", "BtnRate"});
  if (control == "BtnBack") {
    removeListeners();
    // Only this screen is dropped. The menu beneath was never removed, so it needs no new init()
    // and the story state is not reset.
    game->removeSettingScreen();
  } else if (control == "BtnCredit") {
    // The settings screen stays beneath with its listener in place and shows again when the
    // credits page is dropped.
    game->createCreditScreen();
  } else if (control == "BtnFacebook") {
    runtime().device().openLink(kSocialPage);
  } else if (control == "BtnRate") {
    runtime().device().openLink(kStorePage);
  } else {
    return;
  }
  playSound(*this, S::SOUND_SELECTION);
}

// The credits page.

void CreditScreen_Lumora::init() {
  listen(EventType::Click, [this](const Event& e) { onClick(e); });
  stopSound(*this, S::SOUND_LAUGH);
}

void CreditScreen_Lumora::removeListeners() { stopListening(EventType::Click); }

void CreditScreen_Lumora::onClick(const Event& e) {
  // The text links ourURL, btnZLDUrl and btnWPLUrl do nothing.
  Lumora* game = root();
  if (game == nullptr || controlOf(e, *this, {"BtnBack"}).empty()) return;
  removeListeners();
  game->removeCreditScreen();
  playSound(*this, S::SOUND_SELECTION);
}

// The instruction card.

void Tutorial_Lumora::init() {
  // The pause screen hides the pointer in its init(), and the card needs a click to go on.
  runtime().device().setPointerVisible(true);
  listen(EventType::Click, [this](const Event& e) { onClick(e); });
  stopSound(*this, S::SOUND_LAUGH);
  // Frames count from 1 like the levels, so level 5 stops on frame 5. currentLevel must be set
  // before the root calls init(); coming from the menu it is 1.
  gotoAndStop(sharedState(*this).currentLevel);
}

void Tutorial_Lumora::onClick(const Event& e) {
  Lumora* game = root();
  if (game == nullptr || controlOf(e, *this, {"btnStart"}).empty()) return;
  game->startGame();
  playSound(*this, S::SOUND_SELECTION);
  stopListening(EventType::Click);
}

}  // namespace lumora
