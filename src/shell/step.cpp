/*
 * root() takes the second holder as the root only after the first has proved to be a
 * Container_Lumora.
 */
#include "shell/step.h"

#include "shell/level_host.h"
#include "shell/lumora_root.h"
#include "shell/shell_parts.h"

namespace lumora {

Lumora* Step_Lumora::root() const {
  if (holderAs<Container_Lumora>(*this, 1) == nullptr) return nullptr;
  return holderAs<Lumora>(*this, 2);
}

SharedState& Step_Lumora::state() const { return sharedState(*this); }

}  // namespace lumora
