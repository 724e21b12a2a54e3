// What each link operation opens under each portal code, and what a refusal or a missing entry
// leaves open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link_fixture.h"
#include "links/url_handler.h"
#include "support/fake_device.h"

namespace lumora::test {
namespace {

using Links = std::vector<std::string>;

// Every operation of the handler, with what the buttons pass.
struct Operation {
  const char* name;
  std::function<void()> call;
};
// The list is built once, on the first call, and its order is a contract: the portal-code table
// pairs its i-th page with the i-th operation here, so adding or moving an entry means the same
// change in each row of that table.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> ops{
      {"openGooglePlayBtn", [] { URLHandler::openGooglePlayBtn("ZRLumora"); }},
      {"openApplePlayBtn", [] { URLHandler::openApplePlayBtn("ZRLumora"); }},
      {"openAmazonBtn", [] { URLHandler::openAmazonBtn("ZRLumora"); }},
      {"getGameLink", [] { URLHandler::getGameLink("ZRLumora"); }},
      {"openPlayMoreGames", [] { URLHandler::openPlayMoreGames("baby-zorie"); }},
      {"openMainSiteURL", [] { URLHandler::openMainSiteURL(); }},
      {"openFBURL", [] { URLHandler::openFBURL(); }},
      {"openAPKMoreGames", [] { URLHandler::openAPKMoreGames(); }},
      {"openAddMoreGames", [] { URLHandler::openAddMoreGames(); }},
      {"openSiteURL", [] { URLHandler::openSiteURL(); }},
  };
  return ops;
}

// The handler is driven through static members, so what one test sets would still be there for the
// next. SetUp therefore makes the handler again, and a test body starts with no portal code
// chosen.
class URLHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { makeTestHandler(device); }

  // What one call opens.
  Links opened(const std::function<void()>& call) {
    // Cleared first, so the result holds only what this call opens. It is returned as a copy,
    // which a later clear does not touch.
    device.links.clear();
    call();
    return device.links;
  }

  FakeDevice device;
};

// One row per portal code, set on a fresh handler: what each operation opens ("" = nothing),
// in the order of operations().
TEST_F(URLHandlerTest, EachPortalCodeOpensItsPagesOrTheirFallbacks) {
  struct Row {
    std::string code;
    std::vector<std::string> pages;
  };
  const std::vector<Row> rows{
      {"WPL",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora",
        "https://maker.test/lumora", "https://maker.test/series", "https://maker.test",
        "https://social.test/maker", "https://maker.test/series", "https://maker.test/download",
        "https://site.test"}},
      {"ZLD",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora",
        "https://series.test/lumora", "https://series.test", "https://series.test",
        "https://social.test/series", "https://series.test/dress-up-games",
        "https://series.test/download", "https://site.test"}},
      // The stores: the category has no entry, so more games opens the series portal's home; the
      // social button opens the series' social page; there is no add-games link.
      {"GP",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora",
        "https://android.test/lumora", "https://series.test", "https://series.test",
        "https://social.test/series", "https://android.test/dev", "", "https://site.test"}},
      {"APPS",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora",
        "https://ios.test/lumora", "https://series.test", "https://series.test",
        "https://social.test/series", "https://ios.test/dev", "", "https://site.test"}},
      {"AZS",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora",
        "https://amz.test/lumora", "https://series.test", "https://series.test",
        "https://social.test/series", "https://amz.test/search", "", "https://site.test"}},
      // Another letter case is another code: nothing is chosen, the main site is still the
      // maker portal's home and the more-games request that getGameLink falls back to is unset.
      {"gp",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora", "",
        "https://maker.test", "https://maker.test", "", "", "", "https://site.test"}},
      {"",
       {"https://android.test/lumora", "https://ios.test/lumora", "https://amz.test/lumora", "",
        "https://maker.test", "https://maker.test", "", "", "", "https://site.test"}},
  };
  for (const Row& row : rows) {
    makeTestHandler(device);
    URLHandler::setPortal(row.code);
    // An assertion that ends the test, because the loop below indexes operations() by the length
    // of the row.
    ASSERT_EQ(row.pages.size(), operations().size());
    for (std::size_t i = 0; i < row.pages.size(); ++i) {
      // "" becomes an empty list, not a list holding an empty address. A page becomes a list of
      // one, so an operation that opened its page twice, or a fallback besides it, would fail too.
      const Links expected = row.pages[i].empty() ? Links{} : Links{row.pages[i]};
      EXPECT_EQ(opened(operations()[i].call), expected)
          << "\"" << row.code << "\" " << operations()[i].name;
    }
  }
}

// setPortal is not called here. The three store buttons take a title and still open one link; only
// the number is checked, not the address. getGameLink also takes a title but depends on the portal
// code, so it belongs with those that open nothing.
TEST_F(URLHandlerTest, BeforeAnyPortalCodeOnlyTheTitleLinksOpen) {
  for (const Operation& op : operations()) {
    const Links links = opened(op.call);
    // Made a std::string so that == compares the text; two const char* would compare as addresses.
    const std::string name = op.name;
    if (name == "openGooglePlayBtn" || name == "openApplePlayBtn" || name == "openAmazonBtn") {
      EXPECT_EQ(links.size(), 1U) << name;
    } else {
      EXPECT_EQ(links, Links{}) << name;
    }
  }
}

// Missing entries, "" and refused addresses: a case sets something up, then makes one call.
TEST_F(URLHandlerTest, MissingEntriesAndRefusalsFallBackOnlyWhereTheyShould) {
  // Returns the change instead of making it, so that it can run after the handler has been made
  // again for its case. The capture is by value because the parameters are references to
  // temporaries that are gone by then.
  auto entry = [](const std::string& title, const std::string& code, const std::string& url) {
    return [=] { URLHandler::gameURLS.gamesurls[title][code] = url; };
  };
  // For cases whose gap is already in the fixture's links, such as the titles "StoreOnly" and
  // "NoSuchTitle".
  const auto none = [] {};
  const std::string refused = "javascript:alert(1)";
  struct Case {
    const char* what;
    std::string code;
    std::function<void()> setUp;
    std::function<void()> call;
    Links expected;
  };
  // An empty entry and a refused one are treated differently. In the iOS and amz stores an empty
  // entry leads to the developer or search page, but a refused one opens nothing. Only the Android
  // button goes on to its developer page after a refusal. The same holds for categories: a missing
  // page falls back to the main site, a refused page does not.
  const std::vector<Case> cases{
      {"Android entry refused: the developer page",
       "GP",
       entry("ZRLumora", "GP", refused),
       [] { URLHandler::openGooglePlayBtn("ZRLumora"); },
       {"https://android.test/dev"}},
      {"Android entry empty: the developer page",
       "GP",
       none,
       [] { URLHandler::openGooglePlayBtn("StoreOnly"); },
       {"https://android.test/dev"}},
      {"unknown title in the Android store: the developer page",
       "WPL",
       none,
       [] { URLHandler::openGooglePlayBtn("NoSuchTitle"); },
       {"https://android.test/dev"}},
      {"iOS-store entry refused: nothing",
       "GP",
       entry("ZRLumora", "APPS", refused),
       [] { URLHandler::openApplePlayBtn("ZRLumora"); },
       {}},
      {"iOS-store entry empty: the developer page",
       "GP",
       none,
       [] { URLHandler::openApplePlayBtn("StoreOnly"); },
       {"https://ios.test/dev"}},
      {"unknown title in the iOS store: the developer page",
       "GP",
       none,
       [] { URLHandler::openApplePlayBtn("NoSuchTitle"); },
       {"https://ios.test/dev"}},
      {"amz-store entry empty: the search page",
       "GP",
       entry("ZRLumora", "AZS", ""),
       [] { URLHandler::openAmazonBtn("ZRLumora"); },
       {"https://amz.test/search"}},
      {"amz-store entry refused: nothing",
       "GP",
       entry("ZRLumora", "AZS", "file:///etc/passwd"),
       [] { URLHandler::openAmazonBtn("ZRLumora"); },
       {}},
      {"store-only title on the maker portal: more games",
       "WPL",
       none,
       [] { URLHandler::getGameLink("StoreOnly"); },
       {"https://maker.test/series"}},
      {"store-only title on the series portal: more games",
       "ZLD",
       none,
       [] { URLHandler::getGameLink("StoreOnly"); },
       {"https://series.test/dress-up-games"}},
      {"empty store entry of the portal code: more games",
       "GP",
       none,
       [] { URLHandler::getGameLink("StoreOnly"); },
       {"https://android.test/dev"}},
      {"game entry refused: nothing",
       "APPS",
       entry("ZRLumora", "APPS", refused),
       [] { URLHandler::getGameLink("ZRLumora"); },
       {}},
      {"a category of the series portal: its page",
       "ZLD",
       none,
       [] { URLHandler::openPlayMoreGames("doctor"); },
       {"https://series.test/doctor-games"}},
      {"a category with no maker-portal page: the main site",
       "WPL",
       none,
       [] { URLHandler::openPlayMoreGames("doctor"); },
       {"https://maker.test"}},
      {"an unknown category: the main site",
       "ZLD",
       none,
       [] { URLHandler::openPlayMoreGames("no-such-category"); },
       {"https://series.test"}},
      {"category page refused: nothing, not the main site",
       "ZLD",
       [&] { URLHandler::categoryArray["doctor"]["ZLD"] = refused; },
       [] { URLHandler::openPlayMoreGames("doctor"); },
       {}},
  };
  for (const Case& c : cases) {
    makeTestHandler(device);
    // The order matters: the handler is made, then the code is set, and only then is the entry
    // changed. The expected results therefore also show that calls with a title or category look
    // their entry up when they are called, not when the code is set.
    URLHandler::setPortal(c.code);
    c.setUp();
    EXPECT_EQ(opened(c.call), c.expected) << c.what;
  }
}

TEST_F(URLHandlerTest, RefusedSettingsOpenNothingAndEndTheFallbacks) {
  // The settings are changed before the handler is made from them. GPMore is the fallback of the
  // Android button and ZLDLogo is the series portal's home, which is the main site under "GP".
  LinkSettings settings = testLinkSettings();
  settings.GPMore = "intent://developer";
  // The space after the slashes is what gets this address refused; its scheme is an accepted one.
  settings.ZLDLogo = "https:// series.test";
  makeTestHandler(device, settings);
  URLHandler::gameURLS.gamesurls["ZRLumora"]["GP"] = "javascript:alert(1)";
  URLHandler::setPortal("GP");
  // Both steps are refused: first the title's own entry, then the developer page it falls back to.
  EXPECT_EQ(opened([] { URLHandler::openGooglePlayBtn("ZRLumora"); }), Links{});
  // "baby-zorie" has no page under "GP", so the call goes on to the main site, and that address is
  // refused as well.
  EXPECT_EQ(opened([] { URLHandler::openPlayMoreGames("baby-zorie"); }), Links{});
  EXPECT_EQ(opened(URLHandler::openMainSiteURL), Links{});
}

// The operations without an argument open what setPortal prepared, not the links of the moment.
TEST_F(URLHandlerTest, RequestsAreThoseThatTheLastPortalCodePrepared) {
  URLHandler::setPortal("WPL");
  // "GP" has no add-games link and leaves the request of "WPL" in place, so the maker portal's
  // download page still opens.
  URLHandler::setPortal("GP");
  EXPECT_EQ(opened(URLHandler::openAddMoreGames), Links{"https://maker.test/download"});

  // Changing the public links after setPortal has no effect yet: the two calls below still open
  // what "GP" prepared.
  URLHandler::mainsiteURL = "https://elsewhere.test";
  URLHandler::FBURL.reset();
  EXPECT_EQ(opened(URLHandler::openMainSiteURL), Links{"https://series.test"});
  EXPECT_EQ(opened(URLHandler::openFBURL), Links{"https://social.test/series"});

  // A code that matches no portal is stored as it stands and chooses no links, but the main-site
  // and social requests are prepared again from the current values. The main site is thus the
  // address assigned above, and the social button opens nothing because FBURL was reset. The
  // more-games request is not renewed and remains that of "GP".
  URLHandler::setPortal("unknown");
  EXPECT_EQ(URLHandler::PORTAL, "unknown");
  EXPECT_EQ(opened(URLHandler::openMainSiteURL), Links{"https://elsewhere.test"});
  EXPECT_EQ(opened(URLHandler::openFBURL), Links{});
  EXPECT_EQ(opened(URLHandler::openAPKMoreGames), Links{"https://android.test/dev"});
}

TEST_F(URLHandlerTest, TheCategoryIsReadOnceWhenTheHandlerIsMade) {
  // Changed after SetUp has made the handler, so it comes too late: "ZLD" still opens the page of
  // the category that was read then.
  URLHandler::CATEGORY = "other";
  URLHandler::setPortal("ZLD");
  EXPECT_EQ(opened(URLHandler::openAPKMoreGames), Links{"https://series.test/dress-up-games"});
}

TEST_F(URLHandlerTest, AHandlerMadeAgainStartsAfresh) {
  URLHandler::setPortal("WPL");
  makeTestHandler(device);
  EXPECT_FALSE(URLHandler::PORTAL.has_value());
  EXPECT_EQ(opened(URLHandler::openAddMoreGames), Links{});
  EXPECT_EQ(opened(URLHandler::openMainSiteURL), Links{});
}

}  // namespace
}  // namespace lumora::test
