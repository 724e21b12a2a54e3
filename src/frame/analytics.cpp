/*
 * Writes a screen view as one line and flushes it at once.
 */
#include "frame/analytics.h"

namespace lumora {

void Analytics::screenView(const std::string& name) const {
  if (!available()) return;
  *out_ << "screen view " << name << " (" << propertyId_ << ")\n";
  out_->flush();
}

}  // namespace lumora
