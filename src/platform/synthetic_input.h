// Input as the system would send it, pushed into SDL's event queue, so that a run without a
// player (a test, a scripted run) goes through the very path a player's input takes. Nothing here
// changes SDL's own idea of the window or the mouse: only the queue.
//
// Every push returns false when the queue refused the event.
#pragma once

#include <cstdint>

namespace lumora::synthetic {

enum class WindowChange : std::uint8_t {
  FocusLost,
  FocusGained,
  Minimised,
  Restored,
  Hidden,
  Shown,
  PointerLeft,
  Exposed
};
enum class AppChange : std::uint8_t {
  WillEnterBackground,
  DidEnterBackground,
  WillEnterForeground,
  DidEnterForeground
};
enum class Phase : std::uint8_t { Down, Move, Up };
enum class KeyName : std::uint8_t { Escape, PhoneBack, Space };

bool window(std::uint32_t windowId, WindowChange change);
bool app(AppChange change);
// The mouse, in window coordinates. `fromTouch`: what SDL makes up from a finger.
bool mouse(std::uint32_t windowId, Phase phase, int x, int y, bool fromTouch = false);
// A finger, at fractions of the window. `fromMouse`: what SDL makes up from the mouse.
bool finger(std::uint32_t windowId, Phase phase, std::int64_t finger, double x, double y,
            bool fromMouse = false);
bool keyDown(KeyName key, bool repeat = false);
bool quit();

}  // namespace lumora::synthetic
