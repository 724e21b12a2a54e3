/*
 * Fills the link table with one row for the game's own title, keyed by portal code, and looks
 * entries up without ever adding any.
 */
#include "links/game_url.h"

#include "links/link_build_settings.h"
#include "links/portal_codes.h"

namespace lumora {

GameURL::GameURL() {
  namespace b = build_links;
  gamesurls[portal::kOwnTitle] = {
      {portal::kMakerPortal, b::kGameMakerPortal},
      {portal::kSeriesPortal, b::kGameSeriesPortal},
      {portal::kAndroidStore, b::kGameAndroid},
      {portal::kIosStore, b::kGameIos},
      {portal::kAmzStore, b::kGameAmz},
  };
}

// The pointer aims into the table, so it lasts only until that entry or the table is replaced.
const std::string* GameURL::find(const std::string& title, const std::string& code) const {
  const auto row = gamesurls.find(title);
  if (row == gamesurls.end()) return nullptr;
  const auto entry = row->second.find(code);
  return entry == row->second.end() ? nullptr : &entry->second;
}

}  // namespace lumora
