// The link and logo buttons: eight symbols that the menu, instructions, credits, pause and win
// screens hold. Each acts by itself (the screens neither call them nor hear from them): a button
// listens for clicks on itself once its timeline says so and then calls one operation of the link
// handler, or, for the video button, opens its own page. The maker's logo only looks like a button.
//
// Guarantees: a button listens from its arming frame on, with one listener however often it
// passes that frame, for as long as it exists; a click before that does nothing. No button checks
// for a pause, so the pause screen's buttons work while the game is paused.
#pragma once

#include <functional>
#include <string>

#include "display/clip.h"
#include "display/events.h"

namespace lumora {

class Library;
class Runtime;

// A symbol that opens a link when it is clicked (a press and a release on it or on any part).
class LinkButton : public Clip {
 public:
  using Clip::Clip;
  // Starts listening for clicks; later calls keep the one listener.
  void listen();
  [[nodiscard]] bool listening() const { return listener_ != 0; }

 protected:
  virtual void onClick(const Event& e) = 0;

 private:
  ListenerId listener_ = 0;
};

// gp_61, placed as googlePlayBtn: this game's page on the Android store.
class AndroidStoreButton final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "gp_61";
  using LinkButton::LinkButton;
  void onGPClick();  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& /*e*/) override { onGPClick(); }
};

// applebtn_63, placed as applePlayBtn: this game's page on the iOS store.
class IosStoreButton final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "applebtn_63";
  using LinkButton::LinkButton;
  void onAppClick();  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& /*e*/) override { onAppClick(); }
};

// fbmc_65, placed as button_FB: the social page of the portal code.
class SocialButton final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "fbmc_65";
  using LinkButton::LinkButton;
  void onFBLogoClick();  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& /*e*/) override { onFBLogoClick(); }
};

// wplmc_72, placed as wimblePlay: the main site of the portal code.
class PortalLogoButton final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "wplmc_72";
  using LinkButton::LinkButton;
  void onLogoClick();  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& /*e*/) override { onLogoClick(); }
};

// dfgfdgfdgyyyy_153: the more-games clip, which holds the button BtnMoreGame and keeps playing
// its own animation; the series' category of more games.
class MoreGamesClip final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "dfgfdgfdgyyyy_153";
  static constexpr const char* kButton = "BtnMoreGame";
  using LinkButton::LinkButton;
  void onMGClick();  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& /*e*/) override { onMGClick(); }
};

// ZRLogo_Lumora: the series logo; only a click on its part btnLogo opens the main site.
class SeriesLogo final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "ZRLogo_Lumora";
  static constexpr const char* kButtonPart = "btnLogo";
  // Hidden from the start when `hidden` says so.
  SeriesLogo(const Init& init, bool hidden);
  void onLogoClick(const Event& e);  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& e) override { onLogoClick(e); }
};

// youtubebtn_79: opens its own page directly, not through the link handler; no fallback.
class VideoButton final : public LinkButton {
 public:
  static constexpr const char* kSymbol = "youtubebtn_79";
  VideoButton(const Init& init, std::string page);
  void onYTLogoClick();  // NOLINT(readability-identifier-naming)

 private:
  void onClick(const Event& /*e*/) override { onYTLogoClick(); }
  std::string page_;
};

// Orvane_59: the maker's logo. It shows the hand pointer and takes presses as one target, but
// opens nothing.
class MakerLogo final : public Clip {
 public:
  static constexpr const char* kSymbol = "Orvane_59";
  using Clip::Clip;
  void showAsButton();
};

struct LinkClassOptions {
  // The root's showLogo, asked once as each series logo is made; unset: never set.
  std::function<bool(const Runtime&)> showLogo;
  // The video button's page; empty: the build's setting.
  std::string videoPage;
};

// Registers the eight symbols' classes and frame actions.
void registerLinkClasses(Library& library, LinkClassOptions options = {});

}  // namespace lumora
