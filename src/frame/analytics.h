// Screen views: with a property id set at build time, each is one line on standard output. Nothing
// is ever sent or stored; without a property id the platform offers no analytics.
#pragma once

#include <ostream>
#include <string>

namespace lumora {

class Analytics {
 public:
  Analytics(std::string propertyId, std::ostream& out)
      : propertyId_(std::move(propertyId)), out_(&out) {}
  [[nodiscard]] bool available() const { return !propertyId_.empty(); }
  void screenView(const std::string& name) const;

 private:
  std::string propertyId_;
  std::ostream* out_;
};

}  // namespace lumora
