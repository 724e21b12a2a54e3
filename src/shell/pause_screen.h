// The pause screen: one for the whole run. It lies over a paused level with a still picture of
// it, resumes the level or goes home, and carries music and sound switches that only set the
// player's flags (the resume applies them). It acts on the press itself.
#pragma once

#include "shell/screen_base.h"

namespace lumora {

class Library;

class PauseScreen_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "PauseScreen_Lumora";
  using Screen::Screen;
  static void registerClass(Library& library);

  void init();
  void remove();

 private:
  void onPress(const Event& e);
  void showSwitches();
};

}  // namespace lumora
