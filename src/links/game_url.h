// The link table: the store and portal pages of the maker's titles, by title key and portal code.
//
// An entry "" means the title has no page on that outlet; a code that a title's row lacks is a
// missing entry, which readers tell apart from "". Only this game's own row is carried: the game
// never asks for another title, and further rows would take the same form.
#pragma once

#include <map>
#include <string>

namespace lumora {

using PortalLinks = std::map<std::string, std::string>;  // portal code → address, or ""
using TitleLinks = std::map<std::string, PortalLinks>;   // title key → its row

class GameURL {
 public:
  // Builds the whole table from the build's settings.
  GameURL();

  // The entry of a title for a code, or null when the title or the code is missing.
  [[nodiscard]] const std::string* find(const std::string& title, const std::string& code) const;

  // Read only by the game; public so that a table with other rows can be set up.
  TitleLinks gamesurls;  // NOLINT(readability-identifier-naming)
};

}  // namespace lumora
