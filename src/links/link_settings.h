// The addresses the link handler chooses from, one for each kind of page. A build fixes them all
// (see src/links/CMakeLists.txt); nothing is ever read at run time or built from what a player
// does.
#pragma once

#include <string>

namespace lumora {

// NOLINTBEGIN(readability-identifier-naming): the handler's own names for its settings
struct LinkSettings {
  std::string WPLMore;      // the maker portal's page of the series' games
  std::string GPMore;       // the maker's developer page on the Android store
  std::string APPSMore;     // the maker's developer page on the iOS store
  std::string AZSMore;      // the amz store's search results for the maker's apps
  std::string WPLAddGames;  // the maker portal's download page
  std::string ZLDAddGames;  // the series portal's download page
  std::string WPLLogo;      // the maker portal's home page
  std::string ZLDLogo;      // the series portal's home page
  std::string WPLFBLogo;    // the maker portal's social-network page
  std::string ZLDFBLogo;    // the series' social-network page
  std::string siteURL;      // the maker's own web site
  std::string CATEGORY;     // a category key of the series portal (see URLHandler::ZLDMore)
  std::string video;        // the video button's page
};
// NOLINTEND(readability-identifier-naming)

// The settings of this build.
[[nodiscard]] const LinkSettings& buildLinkSettings();

}  // namespace lumora
