#include "display/openable_address.h"

#include <algorithm>
#include <cctype>

namespace lumora {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// The characters an address may hold as they are; anything else must come percent-encoded. A
// space (of any kind) or a control character ends an address for some systems and not for others,
// and a quote or backslash can end the argument that a system hands to its browser.
bool plainCharacters(std::string_view url) {
  constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
  return std::all_of(url.begin(), url.end(), [kMarks](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x80 && std::isalnum(u) != 0) || kMarks.find(c) != std::string_view::npos;
  });
}

}  // namespace

bool isOpenableAddress(std::string_view url) {
  if (!plainCharacters(url)) return false;
  for (const std::string_view scheme : kOpenableSchemes) {
    if (!startsWithIgnoringCase(url, scheme)) continue;
    // For the web schemes this is the host; the store schemes name their page kind there
    // ("details", "apps", an app host): either way it must be there.
    const std::string_view rest = url.substr(scheme.size());
    const std::string_view first = rest.substr(0, rest.find_first_of("/?#"));
    return !first.empty();
  }
  return false;
}

}  // namespace lumora
