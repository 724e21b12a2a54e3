// What the menu, the side screens, the card, the exit confirmation, the pause screen and the end
// screens share: listeners that are added once however often init() runs, and the way back to
// the root that owns them.
#pragma once

#include <array>
#include <functional>

#include "display/clip.h"

namespace lumora {

class Lumora;

class Screen : public Clip {
 public:
  using Clip::Clip;

 protected:
  // Listens on the screen itself for `type` (events of its parts bubble up to it), once.
  void listen(EventType type, std::function<void(const Event&)> handler);
  void stopListening(EventType type);
  // The root that shows this screen; null once it has been dropped.
  [[nodiscard]] Lumora* root() const;

 private:
  static constexpr std::size_t kTypes =
      static_cast<std::size_t>(EventType::OrientationChanging) + 1;
  std::array<ListenerId, kTypes> listeners_{};
};

}  // namespace lumora
