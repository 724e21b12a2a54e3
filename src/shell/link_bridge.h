// The shell's one door to the link handler, which opens the store and portal pages.
#pragma once

#include <string>

namespace lumora {

class Device;
class Library;

// Builds the link handler's tables and sets the phone build's portal code, "GP". The handler
// keeps its state class-wide, so nothing is kept of it here.
void startLinkHandler(Device& device);
// Hands the portal code of the build's platform on to the link handler.
void setLinkPortal(const std::string& code);
// The link and logo buttons that the screens hold.
void registerLinkButtons(Library& library);

}  // namespace lumora
