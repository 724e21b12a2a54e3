// Sound effects by the names that the rooms and their animations ask for. One table serves every
// room: a name means the same sound wherever it is asked for.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

enum class EffectAction : std::uint8_t { Play, Stop };

struct Effect {
  std::string_view name;
  EffectAction action;
  int sound;  // an effect id of the sound controller
};

// The effect of that name, or null for a name that no room uses.
[[nodiscard]] const Effect* findEffect(std::string_view name);

}  // namespace lumora
