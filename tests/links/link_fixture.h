// Short, readable addresses for the link handler, so that a case says which page opened.
#pragma once

#include <string>

#include "links/game_url.h"
#include "links/link_settings.h"
#include "links/url_handler.h"

namespace lumora::test {

inline LinkSettings testLinkSettings() {
  return LinkSettings{
      .WPLMore = "https://maker.test/series",
      .GPMore = "https://android.test/dev",
      .APPSMore = "https://ios.test/dev",
      .AZSMore = "https://amz.test/search",
      .WPLAddGames = "https://maker.test/download",
      .ZLDAddGames = "https://series.test/download",
      .WPLLogo = "https://maker.test",
      .ZLDLogo = "https://series.test",
      .WPLFBLogo = "https://social.test/maker",
      .ZLDFBLogo = "https://social.test/series",
      .siteURL = "https://site.test",
      .CATEGORY = "dress-up",
      .video = "https://video.test",
  };
}

// The game's own row, and a title that is only in the stores and has no Android-store page.
inline TitleLinks testTitles() {
  return {
      {"ZRLumora",
       {{"WPL", "https://maker.test/lumora"},
        {"ZLD", "https://series.test/lumora"},
        {"GP", "https://android.test/lumora"},
        {"APPS", "https://ios.test/lumora"},
        {"AZS", "https://amz.test/lumora"}}},
      {"StoreOnly", {{"GP", ""}, {"APPS", ""}, {"AZS", "https://amz.test/storeonly"}}},
  };
}

// A handler over the test addresses, opening links on `device`.
inline void makeTestHandler(Device& device, const LinkSettings& settings = testLinkSettings()) {
  const URLHandler handler(device, settings);
  URLHandler::gameURLS.gamesurls = testTitles();
}

}  // namespace lumora::test
