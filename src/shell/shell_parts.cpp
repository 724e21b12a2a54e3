/*
 * These free functions let any clip reach the state and sound that its runtime holds as services,
 * and turn a pointer event into a control's name by climbing parents.
 */
#include "shell/shell_parts.h"

#include "shell/audio/sound_controller.h"

namespace lumora {

std::string controlOf(const Event& e, const DisplayObject& screen,
                      std::initializer_list<const char*> names) {
  // The nearest matching ancestor wins, whatever the order of `names`; `screen` itself is not
  // compared.
  for (const DisplayObject* o = e.target; o != nullptr && o != &screen; o = o->parent()) {
    for (const char* n : names) {
      if (o->name() == n) return n;
    }
  }
  return "";
}

SharedState& sharedState(const Clip& any) {
  auto* state = any.runtime().service<SharedState>();
  // A missing state stops the caller, while a missing sound controller only makes the play and
  // stop calls do nothing.
  if (state == nullptr)
    throw std::logic_error(any.symbolName() + " was made before the game's root");
  return *state;
}

SoundController_Lumora* soundOf(const Clip& any) {
  return any.runtime().service<SoundController_Lumora>();
}

void playSound(const Clip& any, int id) {
  if (auto* sound = soundOf(any)) sound->playSound(id);
}

void stopSound(const Clip& any, int id) {
  if (auto* sound = soundOf(any)) sound->stopSound(id);
}

}  // namespace lumora
