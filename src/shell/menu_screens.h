// The menu and the screens around it: instructions, settings with the music and sound switches,
// credits, and the instruction card before a chapter. Each is made by the root when shown and
// dropped when left; each acts on a click (a press and a release on one control), dispatched on
// the control's instance name. Link buttons on these screens open their links by themselves.
#pragma once

#include "shell/exit_screen.h"
#include "shell/screen_base.h"

namespace lumora {

class Library;

// Registers the menu, the side screens, the card, the switches and the exit confirmation.
void registerMenuScreens(Library& library);

class Welcome_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "Welcome_Lumora";
  using Screen::Screen;
  void init();
  void remove();

 private:
  void onClick(const Event& e);
};

class Instruction_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "Instruction_Lumora";
  using Screen::Screen;
  void init();
  void removeListeners();

 private:
  void onClick(const Event& e);
};

class SettingScreen_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "SettingScreen_Lumora";
  using Screen::Screen;
  void init();
  void removeListeners();

 private:
  void onClick(const Event& e);
};

class CreditScreen_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "CreditScreen_Lumora";
  using Screen::Screen;
  void init();
  void removeListeners();

 private:
  void onClick(const Event& e);
};

// The instruction card: one page (frame) per level number and a start button.
class Tutorial_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "Tutorial_Lumora";
  using Screen::Screen;
  void init();

 private:
  void onClick(const Event& e);
};

}  // namespace lumora
