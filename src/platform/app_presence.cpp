/*
 * Folds every signal into one of four flags and reports a change only when active() answers
 * differently before and after, so repeated or overlapping signals yield None.
 */
#include "platform/app_presence.h"

namespace lumora {

AppPresence::Change AppPresence::apply(Signal signal) {
  const bool wasActive = active();
  switch (signal) {
    case Signal::FocusLost:
      focused_ = false;
      break;
    case Signal::FocusGained:
      focused_ = true;
      break;
    case Signal::Minimised:
      minimised_ = true;
      break;
    case Signal::Restored:
      minimised_ = false;
      break;
    case Signal::Hidden:
      hidden_ = true;
      break;
    case Signal::Shown:
      hidden_ = false;
      break;
    case Signal::Background:
      background_ = true;
      break;
    case Signal::Foreground:
      background_ = false;
      break;
  }
  // Hidden and Shown end here, since active() does not read hidden_.
  if (active() == wasActive) return Change::None;
  return active() ? Change::Activated : Change::Deactivated;
}

}  // namespace lumora
