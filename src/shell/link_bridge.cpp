/*
 * Connects the shell to the link handler's portal setting and gives the link buttons their logo
 * switch.
 */
#include "shell/link_bridge.h"

#include "display/runtime.h"
#include "links/link_buttons.h"
#include "links/url_handler.h"
#include "shell/shared_state.h"

namespace lumora {

namespace {

constexpr const char* kPhonePortal = "GP";

}  // namespace

void startLinkHandler(Device& device) {
  const URLHandler handler(device);
  URLHandler::setPortal(kPhonePortal);
}

void setLinkPortal(const std::string& code) { URLHandler::setPortal(code); }

void registerLinkButtons(Library& library) {
  LinkClassOptions options;
  // Reads the shared state whenever it is called, so later changes to showLogo count; without a
  // SharedState service it answers false.
  options.showLogo = [](const Runtime& runtime) {
    const auto* state = runtime.service<SharedState>();
    return state != nullptr && state->showLogo;
  };
  registerLinkClasses(library, std::move(options));
}

}  // namespace lumora
