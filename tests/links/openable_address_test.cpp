// Only pages are opened: web pages and the stores' own pages, nothing that could run something.
#include <gtest/gtest.h>

#include <string>

#include "display/openable_address.h"
#include "links/game_url.h"
#include "links/link_settings.h"

namespace lumora::test {
namespace {

TEST(OpenableAddress, AcceptsWebAndStorePagesAndRefusesEverythingElse) {
  struct Case {
    std::string url;
    bool openable;
  };
  const Case cases[] = {
      {"https://zorie.example.org", true},
      {"http://games.example.org/download", true},
      {"HTTPS://Zorie.Example.org/x?y=1#z", true},
      {"market://details?id=org.example.lumora", true},
      {"itms-apps://apps.example.org/app/id1", true},
      {"amzn://apps/android?p=org.example.lumora", true},
      {"https://zorie.example.org/a%20b?x=1&y=(2);z=[3]!*'+,$~_-.:@", true},
      {"https://", false},
      {"https:///path", false},
      {"market://", false},
      {"market:details?id=x", false},
      {"https:zorie.example.org", false},
      {"", false},
      {"zorie.example.org", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"data:text/html,hi", false},
      {"intent://details#Intent;end", false},
      {"ftp://files.example.org", false},
      {"mailto:a@example.org", false},
      {" https://zorie.example.org", false},
      {"https://zorie.example.org/a b", false},
      {"https://zorie.example.org/\n", false},
      {std::string("https://zorie.example.org/") + '\0' + "x", false},
      {"https://zorie.example.org/\x7f", false},
      // Spaces and controls outside ASCII, and any other byte above it: an address is ASCII.
      {"https://zorie.example.org/\xC2\xA0x", false},
      {"https://zorie.example.org/\xC2\x85x", false},
      {"https://zorie.example.org/\xE2\x80\xA8x", false},
      {"https://zori\xC3\xA9.example.org", false},
      {"https://zorie.example.org/\x85", false},
      // What no address holds unescaped, and a browser's command line could be broken open by.
      {"https://zorie.example.org/\"--new-window", false},
      {"https://zorie.example.org\\@other.example.org", false},
      {"https://zorie.example.org/<script>", false},
      {"https://zorie.example.org/a|b", false},
      {"https://zorie.example.org/`id`", false},
      {"https://zorie.example.org/{a}^", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isOpenableAddress(c.url), c.openable) << c.url;
}

// A build whose settings hold an address that would be refused must not pass its tests.
TEST(OpenableAddress, EveryAddressOfThisBuildIsOpenable) {
  const LinkSettings& s = buildLinkSettings();
  for (const std::string* url :
       {&s.WPLMore, &s.GPMore, &s.APPSMore, &s.AZSMore, &s.WPLAddGames, &s.ZLDAddGames, &s.WPLLogo,
        &s.ZLDLogo, &s.WPLFBLogo, &s.ZLDFBLogo, &s.siteURL, &s.video}) {
    EXPECT_TRUE(isOpenableAddress(*url)) << *url;
  }
  EXPECT_TRUE(isOpenableAddress(s.ZLDLogo + "/" + s.CATEGORY + "-games")) << s.CATEGORY;
  const GameURL table;
  ASSERT_EQ(table.gamesurls.size(), 1U);
  const auto& own = table.gamesurls.at("ZRLumora");
  EXPECT_EQ(own.size(), 5U);
  for (const auto& [code, url] : own) EXPECT_TRUE(isOpenableAddress(url)) << code << " " << url;
}

}  // namespace
}  // namespace lumora::test
