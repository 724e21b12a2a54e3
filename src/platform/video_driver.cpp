/*
 * Matches the current driver against a fixed table of drivers that show nothing, then looks for it
 * in the asked list; both steps share one comparison that ignores case.
 */
#include "platform/video_driver.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lumora {

namespace {

constexpr std::array<std::string_view, 2> kShowNothing = {"offscreen", "dummy"};

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Whether the comma-separated `names` hold `name`.
bool listed(std::string_view names, std::string_view name) {
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    // Without a comma, npos makes substr take the whole rest, so the last name is compared too.
    if (sameName(names.substr(0, comma), name)) return true;
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

bool noDisplayBehind(std::string_view current, std::string_view asked) {
  // No current driver means no display, whatever was asked for.
  if (current.empty()) return true;
  const bool showsNothing =
      std::any_of(kShowNothing.begin(), kShowNothing.end(),
                  [current](std::string_view d) { return sameName(d, current); });
  // With "dummy" current, asking for "x11,Dummy" gives false and asking for "x11" gives true.
  return showsNothing && !listed(asked, current);
}

}  // namespace lumora
