/*
 * Each call builds one zeroed SDL_Event, fills in the fields of its kind and hands it to a helper
 * that stamps the time and queues it. Switches turn the enums into SDL's own codes. Nothing is
 * remembered between calls, so a press, its moves and its release are separate calls that the
 * caller must make in order.
 */
#include "platform/synthetic_input.h"

#include <SDL.h>

namespace lumora::synthetic {

namespace {

// The real touch device of a pushed finger; any id but SDL's mouse-made one.
constexpr SDL_TouchID kTouchDevice = 1;

// SDL_PushEvent gives 1 when the event is queued, 0 when an event filter dropped it and a negative
// number on an error, so a test for non-zero would take an error for success. The queue copies the
// event, so a local one will do.
bool push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  return SDL_PushEvent(&event) == 1;
}

Uint8 windowEventId(WindowChange change) {
  switch (change) {
    case WindowChange::FocusLost:
      return SDL_WINDOWEVENT_FOCUS_LOST;
    case WindowChange::FocusGained:
      return SDL_WINDOWEVENT_FOCUS_GAINED;
    case WindowChange::Minimised:
      return SDL_WINDOWEVENT_MINIMIZED;
    case WindowChange::Restored:
      return SDL_WINDOWEVENT_RESTORED;
    case WindowChange::Hidden:
      return SDL_WINDOWEVENT_HIDDEN;
    case WindowChange::Shown:
      return SDL_WINDOWEVENT_SHOWN;
    case WindowChange::PointerLeft:
      return SDL_WINDOWEVENT_LEAVE;
    case WindowChange::Exposed:
      return SDL_WINDOWEVENT_EXPOSED;
  }
  // Reached only by a value outside the enum, as the switch names every one; with no default
  // label, the compiler can warn of an enumerator added without a case.
  return SDL_WINDOWEVENT_NONE;
}

Uint32 appEventType(AppChange change) {
  switch (change) {
    case AppChange::WillEnterBackground:
      return SDL_APP_WILLENTERBACKGROUND;
    case AppChange::DidEnterBackground:
      return SDL_APP_DIDENTERBACKGROUND;
    case AppChange::WillEnterForeground:
      return SDL_APP_WILLENTERFOREGROUND;
    case AppChange::DidEnterForeground:
      return SDL_APP_DIDENTERFOREGROUND;
  }
  return SDL_FIRSTEVENT;
}

SDL_Keycode keycode(KeyName key) {
  switch (key) {
    case KeyName::Escape:
      return SDLK_ESCAPE;
    case KeyName::PhoneBack:
      return SDLK_AC_BACK;
    case KeyName::Space:
      return SDLK_SPACE;
  }
  return SDLK_UNKNOWN;
}

}  // namespace

bool window(std::uint32_t windowId, WindowChange change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = windowId;
  event.window.event = windowEventId(change);
  return push(event);
}

bool app(AppChange change) {
  SDL_Event event{};
  event.type = appEventType(change);
  return push(event);
}

bool mouse(std::uint32_t windowId, Phase phase, int x, int y, bool fromTouch) {
  // SDL gives the mouse events it makes from touches this id, so a handler can tell them from a
  // real mouse by `which`.
  const Uint32 which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  SDL_Event event{};
  if (phase == Phase::Move) {
    // A move carries only its position: xrel, yrel and the button mask stay 0, even between Down
    // and Up.
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.type = phase == Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = phase == Phase::Down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  return push(event);
}

bool finger(std::uint32_t windowId, Phase phase, std::int64_t finger, double x, double y,
            bool fromMouse) {
  SDL_Event event{};
  event.type = phase == Phase::Down   ? SDL_FINGERDOWN
               : phase == Phase::Move ? SDL_FINGERMOTION
                                      : SDL_FINGERUP;
  event.tfinger.touchId = fromMouse ? SDL_MOUSE_TOUCHID : kTouchDevice;
  event.tfinger.fingerId = finger;
  // SDL counts finger positions from 0 to 1 across the window: x = 0.5 on a window 1200 wide is
  // 600.
  event.tfinger.x = static_cast<float>(x);
  event.tfinger.y = static_cast<float>(y);
  event.tfinger.pressure = phase == Phase::Up ? 0.0F : 1.0F;
  event.tfinger.windowID = windowId;
  return push(event);
}

bool keyDown(KeyName key, bool repeat) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = keycode(key);
  // The scancode is looked up in SDL's current key map, so that it agrees with the key code.
  event.key.keysym.scancode = SDL_GetScancodeFromKey(keycode(key));
  return push(event);
}

bool quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return push(event);
}

}  // namespace lumora::synthetic
