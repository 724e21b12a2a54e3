/*
 * Checks an address and passes it to the device only if it is openable.
 */
#include "links/link_opener.h"

#include "display/device.h"
#include "display/openable_address.h"

namespace lumora {

bool openAddress(Device& device, const std::string& url) {
  if (!isOpenableAddress(url)) return false;
  device.openLink(url);
  return true;
}

}  // namespace lumora
