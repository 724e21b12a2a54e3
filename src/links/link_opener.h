// Hands one address to the device, the only way the game opens a page.
#pragma once

#include <string>

namespace lumora {

class Device;

// Opens the address in the system's browser (or store) unless it is refused (see
// isOpenableAddress); true when it was handed on. Nothing is shown or logged either way.
bool openAddress(Device& device, const std::string& url);

}  // namespace lumora
