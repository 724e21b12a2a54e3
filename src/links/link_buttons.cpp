/*
 * Ties the link symbols' classes and frame actions to the library, and turns clicks into calls of
 * the link handler. registerLinkClasses supplies a factory for each symbol and, for the buttons,
 * an action at the arming frame. When a clip's timeline reaches that frame, the action calls
 * listen(), and from then on a click runs the class's onClick override. A URLHandler must have
 * been constructed and given a portal code before a click can open a link that depends on the
 * code.
 */
#include "links/link_buttons.h"

#include <memory>
#include <utility>

#include "display/display_object.h"
#include "display/library.h"
#include "display/runtime.h"
#include "links/link_opener.h"
#include "links/link_settings.h"
#include "links/portal_codes.h"
#include "links/url_handler.h"

namespace lumora {

namespace {

// The frame at which a button starts listening; the maker's logo and the series logo act at 1.
constexpr int kArmingFrame = 2;
constexpr int kFirstFrame = 1;

template <class T>
void registerPlain(Library& library) {
  library.registerClass(T::kSymbol,
                        [](const Clip::Init& init) { return std::make_shared<T>(init); });
}

void registerListening(Library& library, const char* symbol, int frame) {
  library.registerAction(symbol, frame, [](Clip& self) {
    // The library hands over a plain Clip, so the cast finds the button; a clip of another class
    // is passed over.
    if (auto* button = dynamic_cast<LinkButton*>(&self)) button->listen();
  });
}

}  // namespace

void LinkButton::listen() {
  // The action runs again whenever the timeline returns to its frame; without this test one click
  // would then open the page twice.
  if (listening()) return;
  listener_ = addEventListener(EventType::Click, [this](const Event& e) { onClick(e); });
}

void AndroidStoreButton::onGPClick() { URLHandler::openGooglePlayBtn(portal::kOwnTitle); }
void IosStoreButton::onAppClick() { URLHandler::openApplePlayBtn(portal::kOwnTitle); }
void SocialButton::onFBLogoClick() { URLHandler::openFBURL(); }
void PortalLogoButton::onLogoClick() { URLHandler::openMainSiteURL(); }
void MoreGamesClip::onMGClick() { URLHandler::openPlayMoreGames(portal::kSeriesCategory); }

SeriesLogo::SeriesLogo(const Init& init, bool hidden) : LinkButton(init) { setVisible(!hidden); }

void SeriesLogo::onLogoClick(const Event& e) {
  // Clicks on any part of the logo arrive here, so the target's name decides; one beside btnLogo
  // is dropped.
  if (e.target != nullptr && e.target->name() == kButtonPart) URLHandler::openMainSiteURL();
}

VideoButton::VideoButton(const Init& init, std::string page)
    : LinkButton(init), page_(std::move(page)) {}

void VideoButton::onYTLogoClick() { openAddress(runtime().device(), page_); }

void MakerLogo::showAsButton() {
  setButtonMode(true);
  setMouseChildren(false);
}

void registerLinkClasses(Library& library, LinkClassOptions options) {
  registerPlain<AndroidStoreButton>(library);
  registerPlain<IosStoreButton>(library);
  registerPlain<SocialButton>(library);
  registerPlain<PortalLogoButton>(library);
  registerPlain<MoreGamesClip>(library);
  registerPlain<MakerLogo>(library);
  library.registerClass(SeriesLogo::kSymbol,
                        [showLogo = std::move(options.showLogo)](const Clip::Init& init) {
                          // Asked when a logo is made, not at registration, so two logos may get
                          // different answers; an unset function leaves the logo visible.
                          const bool hidden = showLogo && showLogo(*init.runtime);
                          return std::make_shared<SeriesLogo>(init, hidden);
                        });
  // Settled once, at registration: the factory keeps this string and gives each button its own
  // copy.
  std::string video = options.videoPage.empty() ? buildLinkSettings().video : options.videoPage;
  library.registerClass(VideoButton::kSymbol, [video = std::move(video)](const Clip::Init& init) {
    return std::make_shared<VideoButton>(init, video);
  });

  for (const char* symbol :
       {AndroidStoreButton::kSymbol, IosStoreButton::kSymbol, SocialButton::kSymbol,
        PortalLogoButton::kSymbol, MoreGamesClip::kSymbol, VideoButton::kSymbol}) {
    registerListening(library, symbol, kArmingFrame);
  }
  registerListening(library, SeriesLogo::kSymbol, kFirstFrame);
  library.registerAction(MakerLogo::kSymbol, kFirstFrame, [](Clip& self) {
    if (auto* logo = dynamic_cast<MakerLogo*>(&self)) logo->showAsButton();
  });
}

}  // namespace lumora
