/*
 * Chooses an address for each kind of link and hands it to openAddress. The constructor resets the
 * class-wide state and builds the title and category tables; setPortal then picks the links for a
 * code and copies them into requests, which the operations without an argument open. Operations
 * that take a title or category look in a table first and fall back to a setting or a prepared
 * request when the entry is missing or empty. Because the state is static, constructing another
 * handler resets it for all callers, and the portal code must be set again.
 */
#include "links/url_handler.h"

#include <array>

#include "links/link_opener.h"
#include "links/portal_codes.h"

namespace lumora {

namespace {

// The game categories of the series portal: each has a page there and none on the maker portal.
constexpr std::array<const char*, 9> kSeriesCategories{"doctor",   "pet",      "baby-care",
                                                       "grooming", "learning", "preschool",
                                                       "kids",     "party",    "adventure"};

// The series portal's page of a category: its home page, "/", the key and "-games".
std::string categoryPage(const std::string& seriesHome, const std::string& key) {
  // The home address must not end in a slash, or the page would get two: the key "pet" adds
  // "/pet-games".
  return seriesHome + "/" + key + "-games";
}

std::optional<URLRequest> requestFor(const std::optional<std::string>& link) {
  if (!link) return std::nullopt;
  return URLRequest{*link};
}

bool isStoreCode(const std::string& code) {
  return code == portal::kAndroidStore || code == portal::kIosStore || code == portal::kAmzStore;
}

}  // namespace

URLHandler::URLHandler(Device& device, const LinkSettings& settings) {
  device_ = &device;
  settings_ = settings;
  PORTAL.reset();
  playmoregamesURL.reset();
  addgamesURL.reset();
  FBURL.reset();
  // This link and the next have values before any portal code is set, but their requests stay
  // unset until setPortal, so openSiteURL and openMainSiteURL open nothing yet.
  siteURL = settings.siteURL;
  mainsiteURL = settings.WPLLogo;
  playmoregamesURLRequest.reset();
  addmoreURLRequest.reset();
  siteURLRequest.reset();
  mainsiteURLRequest.reset();
  FBURLRequest.reset();

  gameURLS = GameURL();
  // The category is read once, here: changing CATEGORY later leaves ZLDMore as it is.
  CATEGORY = settings.CATEGORY;
  ZLDMore_ = categoryPage(settings.ZLDLogo, *CATEGORY);
  // Reads settings_, so it has to come after the assignment above.
  buildCategories();
}

void URLHandler::buildCategories() {
  categoryArray.clear();
  for (const char* key : kSeriesCategories) {
    categoryArray[key] = {{portal::kMakerPortal, ""},
                          {portal::kSeriesPortal, categoryPage(settings_.ZLDLogo, key)}};
  }
  // The series' own row is the other way round: "WPL" finds the maker portal's page, while "ZLD"
  // finds "" and a store code finds no entry, so openPlayMoreGames ends at the main site for
  // those.
  categoryArray[portal::kSeriesCategory] = {{portal::kMakerPortal, settings_.WPLMore},
                                            {portal::kSeriesPortal, ""}};
}

// An unknown code leaves the earlier links in force. After "WPL", the code "gp" makes getGameLink
// find no entry for PORTAL and open the more-games request, which still holds WPLMore.
void URLHandler::setPortal(const std::string& code) {
  PORTAL = code;
  if (code == portal::kMakerPortal) {
    playmoregamesURL = settings_.WPLMore;
    addgamesURL = settings_.WPLAddGames;
    mainsiteURL = settings_.WPLLogo;
    FBURL = settings_.WPLFBLogo;
  } else if (code == portal::kSeriesPortal) {
    playmoregamesURL = ZLDMore_;
    addgamesURL = settings_.ZLDAddGames;
    mainsiteURL = settings_.ZLDLogo;
    FBURL = settings_.ZLDFBLogo;
  } else if (isStoreCode(code)) {
    playmoregamesURL = code == portal::kAndroidStore ? settings_.GPMore
                       : code == portal::kIosStore   ? settings_.APPSMore
                                                     : settings_.AZSMore;
    mainsiteURL = settings_.ZLDLogo;
    // The stores have no social page of their own; the series' page keeps the social button,
    // which stands on four screens, from being a dead button. The add-games link stays as it was.
    FBURL = settings_.ZLDFBLogo;
  }
  prepareRequests();
}

void URLHandler::prepareRequests() {
  playmoregamesURLRequest = requestFor(playmoregamesURL);
  addmoreURLRequest = requestFor(addgamesURL);
  siteURLRequest = requestFor(siteURL);
  mainsiteURLRequest = requestFor(mainsiteURL);
  FBURLRequest = requestFor(FBURL);
}

bool URLHandler::open(const std::string& url) {
  // Until the first handler is constructed device_ is null, and every attempt to open a link ends
  // here quietly.
  return device_ != nullptr && openAddress(*device_, url);
}

bool URLHandler::open(const std::optional<URLRequest>& request) {
  return request.has_value() && open(request->url);
}

void URLHandler::openTitleOr(const std::string& title, const std::string& code,
                             const std::string& fallback) {
  const std::string* entry = gameURLS.find(title, code);
  open(entry == nullptr || entry->empty() ? fallback : *entry);
}

void URLHandler::openGooglePlayBtn(const std::string& title) {
  const std::string* entry = gameURLS.find(title, portal::kAndroidStore);
  // The result of open() matters here: a refused store entry still goes on to GPMore, whereas
  // openTitleOr ignores the result and stops.
  if (entry != nullptr && !entry->empty() && open(*entry)) return;
  open(settings_.GPMore);
}

void URLHandler::openApplePlayBtn(const std::string& title) {
  openTitleOr(title, portal::kIosStore, settings_.APPSMore);
}

void URLHandler::openAmazonBtn(const std::string& title) {
  openTitleOr(title, portal::kAmzStore, settings_.AZSMore);
}

void URLHandler::getGameLink(const std::string& title) {
  const std::string* entry = PORTAL ? gameURLS.find(title, *PORTAL) : nullptr;
  if (entry == nullptr || entry->empty()) {
    open(playmoregamesURLRequest);
    return;
  }
  open(*entry);
}

void URLHandler::openPlayMoreGames(const std::string& category) {
  if (PORTAL) {
    // Uses find() because [] would add an empty row for an unknown category.
    const auto row = categoryArray.find(category);
    if (row != categoryArray.end()) {
      const auto entry = row->second.find(*PORTAL);
      if (entry != row->second.end() && !entry->second.empty()) {
        open(entry->second);
        return;
      }
    }
  }
  openMainSiteURL();
}

void URLHandler::openMainSiteURL() { open(mainsiteURLRequest); }
void URLHandler::openFBURL() { open(FBURLRequest); }
void URLHandler::openAPKMoreGames() { open(playmoregamesURLRequest); }
void URLHandler::openAddMoreGames() { open(addmoreURLRequest); }
void URLHandler::openSiteURL() { open(siteURLRequest); }

}  // namespace lumora
