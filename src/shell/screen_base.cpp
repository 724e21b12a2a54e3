/*
 * Keeps at most one listener per event type, with its id in a slot indexed by the type and 0
 * meaning none.
 */
#include "shell/screen_base.h"

#include "shell/lumora_root.h"

namespace lumora {

void Screen::listen(EventType type, std::function<void(const Event&)> handler) {
  ListenerId& id = listeners_[static_cast<std::size_t>(type)];
  // While the slot is filled, a new handler is discarded and the first one stays.
  if (id == 0) id = addEventListener(type, std::move(handler));
}

void Screen::stopListening(EventType type) {
  ListenerId& id = listeners_[static_cast<std::size_t>(type)];
  if (id != 0) removeEventListener(id);
  id = 0;
}

Lumora* Screen::root() const { return holderAs<Lumora>(*this, 1); }

}  // namespace lumora
