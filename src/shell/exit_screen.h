// The exit confirmation, opened by the back key on the menu: a dark layer fades in and the popup
// slides down; Yes leaves the app, No closes the popup. It acts on the press itself, and only
// once the popup has finished sliding in.
#pragma once

#include "shell/screen_base.h"

namespace lumora {

class ExitScreen_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "ExitScreen_Lumora";
  using Screen::Screen;
  void init();
  void exitComplete() { canClick = true; }

  bool canClick = false;  // NOLINT(readability-identifier-naming)

 private:
  void onPress(const Event& e);
};

}  // namespace lumora
