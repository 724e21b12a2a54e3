/*
 * Animates the exit popup into place and turns a press on one of its buttons into a call on the
 * root. init() starts the tweens, and the end of the vertical slide sets canClick, which onPress()
 * checks before it acts. Closing the app or the popup is left to the root.
 */
#include "shell/exit_screen.h"

#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shell_parts.h"

namespace lumora {

namespace {

// Start and end share x = 400, so the popup only moves down, from y = -240 to 265.
constexpr Point kPopupStart{400, -240};
constexpr Point kPopupEnd{400, 265};
constexpr double kPopupSeconds = 0.6;
constexpr Point kPatchEnd{400, 240};
constexpr double kPatchAlpha = 0.9;
constexpr double kPatchSeconds = 0.2;

}  // namespace

void ExitScreen_Lumora::init() {
  listen(EventType::PointerDown, [this](const Event& e) { onPress(e); });
  DisplayObject& patch = part(*this, "blackPatch");
  DisplayObject& popup = part(*this, "exitpopup");
  patch.setAlpha(0);
  popup.setPosition(kPopupStart.x, kPopupStart.y);

  Tweens& tweens = runtime().tweens();
  const auto slide = [&tweens](DisplayObject& o, TweenProperty p, double from, double to,
                               double s) {
    auto t = tweens.make(o.self(), p, from, to, s, TweenEase::BackOut);
    t->start();
    return t;
  };
  slide(popup, TweenProperty::X, kPopupStart.x, kPopupEnd.x, kPopupSeconds);
  // A weak pointer keeps the tween from holding the screen alive; if the screen has gone when the
  // slide ends, lock() gives null and nothing happens.
  const std::weak_ptr<DisplayObject> weak = weak_from_this();
  slide(popup, TweenProperty::Y, kPopupStart.y, kPopupEnd.y, kPopupSeconds)->setFinish([weak] {
    if (auto self = std::dynamic_pointer_cast<ExitScreen_Lumora>(weak.lock())) self->exitComplete();
  });
  slide(patch, TweenProperty::X, patch.x(), kPatchEnd.x, kPatchSeconds);
  slide(patch, TweenProperty::Y, patch.y(), kPatchEnd.y, kPatchSeconds);
  slide(patch, TweenProperty::Alpha, 0, kPatchAlpha, kPatchSeconds);
}

void ExitScreen_Lumora::onPress(const Event& e) {
  Lumora* game = root();
  // Presses during the 0.6 second slide are dropped, not queued.
  if (game == nullptr || !canClick) return;
  const std::string control = controlOf(e, *this, {"btnYes", "btnNo"});
  if (control.empty()) return;
  playSound(*this, SoundController_Lumora::SOUND_CLICK);
  if (control == "btnYes") {
    game->closeGame();
  } else {
    game->removeExitScreen();
  }
}

}  // namespace lumora
