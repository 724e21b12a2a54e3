// Whether the app is in the player's hands, from the many signals a system sends about it.
//
// Guarantees: the app starts active and shown. One change gives one transition however many
// signals announce it (a minimise brings a focus loss, a minimise and a hide; a return to the
// foreground brings several more): the app is active while it has the focus, is not minimised and
// is in the foreground, and it is shown while it is neither minimised, hidden nor in the
// background.
#pragma once

#include <cstdint>

namespace lumora {

class AppPresence {
 public:
  enum class Signal : std::uint8_t {
    FocusLost,
    FocusGained,
    Minimised,
    Restored,
    Hidden,
    Shown,
    Background,
    Foreground
  };
  enum class Change : std::uint8_t { None, Activated, Deactivated };

  Change apply(Signal signal);
  [[nodiscard]] bool active() const { return focused_ && !minimised_ && !background_; }
  [[nodiscard]] bool shown() const { return !minimised_ && !hidden_ && !background_; }

 private:
  bool focused_ = true;
  bool minimised_ = false;
  bool hidden_ = false;
  bool background_ = false;
};

}  // namespace lumora
