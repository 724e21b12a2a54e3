// The link handler: opens every outgoing link of the link and logo buttons.
//
// What a button opens depends on the portal code, which names the outlet the build is for. All of
// the handler's state is class-wide: the root makes one handler as the game starts (which builds
// the link table and the category table) and keeps no reference to it; the buttons call the
// class-wide operations. Every address comes from the build's settings.
//
// Guarantees:
// - `setPortal` chooses the links for its code and prepares the five open requests from them; the
//   operations without an argument open those requests, so a link changed later reaches them only
//   through the next `setPortal`. A code other than the five changes nothing but PORTAL.
// - A refusal (the address is not one the game may open, see isOpenableAddress) is the only
//   failure. It is answered with GPMore by openGooglePlayBtn and ends every other operation.
// - A link or request that is not set opens nothing. Nothing is shown, logged or thrown.
// - An unknown title or category key counts as a missing entry.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "links/game_url.h"
#include "links/link_settings.h"

namespace lumora {

class Device;

// An address captured when the request was prepared.
struct URLRequest {
  std::string url;
};

using CategoryLinks = std::map<std::string, PortalLinks>;  // category key → portal code → link

class URLHandler {
 public:
  // Builds both tables from `settings`, reads CATEGORY and forms ZLDMore from it; every other
  // class-wide value starts afresh (no portal code yet). Links are opened on `device`, which must
  // outlive every later call.
  explicit URLHandler(Device& device, const LinkSettings& settings = buildLinkSettings());

  static void setPortal(const std::string& code);

  // Title links: the title's entry for its own store code, whatever the portal code is.
  static void openGooglePlayBtn(const std::string& title);  // missing, "" or refused: GPMore
  static void openApplePlayBtn(const std::string& title);   // missing or "": APPSMore
  static void openAmazonBtn(const std::string& title);      // missing or "": AZSMore
  // The title's entry for PORTAL; missing or "": the more-games request.
  static void getGameLink(const std::string& title);
  // The category's entry for PORTAL; missing or "": openMainSiteURL.
  static void openPlayMoreGames(const std::string& category);

  // The prepared requests.
  static void openMainSiteURL();
  static void openFBURL();
  static void openAPKMoreGames();
  static void openAddMoreGames();
  static void openSiteURL();

  // NOLINTBEGIN(readability-identifier-naming): the handler's own names
  static inline std::optional<std::string> PORTAL;
  static inline std::optional<std::string> CATEGORY;
  static inline std::optional<std::string> playmoregamesURL;
  static inline std::optional<std::string> addgamesURL;
  static inline std::optional<std::string> siteURL;
  static inline std::optional<std::string> mainsiteURL;
  static inline std::optional<std::string> FBURL;
  static inline std::optional<URLRequest> playmoregamesURLRequest;
  static inline std::optional<URLRequest> addmoreURLRequest;
  static inline std::optional<URLRequest> siteURLRequest;
  static inline std::optional<URLRequest> mainsiteURLRequest;
  static inline std::optional<URLRequest> FBURLRequest;
  static inline GameURL gameURLS;
  static inline CategoryLinks categoryArray;
  // NOLINTEND(readability-identifier-naming)

 private:
  static void buildCategories();
  static void prepareRequests();
  static bool open(const std::string& url);
  static bool open(const std::optional<URLRequest>& request);
  // Opens the title's entry for `code`, or `fallback` when it is missing or "".
  static void openTitleOr(const std::string& title, const std::string& code,
                          const std::string& fallback);

  static inline Device* device_ = nullptr;
  static inline LinkSettings settings_;
  static inline std::string ZLDMore_;  // NOLINT(readability-identifier-naming)
};

}  // namespace lumora
