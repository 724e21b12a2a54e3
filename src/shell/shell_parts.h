// What every screen and symbol of the shell uses: finding its named parts, telling
// which control a press is for, and reaching the game's shared state and sound.
//
// Guarantees: a required part that the art lacks is a std::logic_error naming the symbol and the
// part, never a silent no-op; the shared state and the sound controller are reached through the
// runtime, so a symbol can use them while its holder is still being built.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "display/clip.h"
#include "display/runtime.h"
#include "shell/shared_state.h"

namespace lumora {

class SoundController_Lumora;

// The nearest descendant named `name`, of class T; throws when the art has none.
template <class T = DisplayObject>
T& part(const Clip& holder, const std::string& name) {
  auto* found = dynamic_cast<T*>(holder.find(name));
  if (found == nullptr) {
    throw std::logic_error("symbol " + holder.symbolName() + " has no part \"" + name +
                           "\" of the expected kind");
  }
  return *found;
}

// The control a pointer event is meant for: the first of `names` met on the way from the event's
// target up to `screen`, or "" when none. Walking up keeps a control working however its
// drawing is nested.
std::string controlOf(const Event& e, const DisplayObject& screen,
                      std::initializer_list<const char*> names);

// The game-wide state; the root provides it from its construction on.
SharedState& sharedState(const Clip& any);
// The sound controller, or null before the root's Main() has made it.
SoundController_Lumora* soundOf(const Clip& any);
void playSound(const Clip& any, int id);
void stopSound(const Clip& any, int id);

}  // namespace lumora
