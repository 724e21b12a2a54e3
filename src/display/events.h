// Events of the display tree. Pointer events bubble from their target up to the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "geometry.h"

namespace lumora {

class DisplayObject;

enum class EventType : std::uint8_t {
  PointerDown,
  PointerUp,
  PointerMove,
  PointerOut,   // the pointer left the target (every change of target sends one)
  PointerOver,  // the pointer came onto a new target
  Click,        // a press and a release on one target
  EnterFrame,   // once per tick, before the timelines advance
  KeyDown,      // the back key; stage listeners only
  Activate,
  Deactivate,
  OrientationChanging,
};

enum class Key : std::uint8_t { Back, Other };

struct Event {
  EventType type = EventType::EnterFrame;
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;
  Point stagePoint;         // pointer events: the pointer in canvas points
  bool buttonDown = false;  // pointer events: a press is held
  Key key = Key::Other;
  int orientationBefore = 0;  // OrientationChanging: see Orientation
  int orientationAfter = 0;
  mutable bool defaultPrevented = false;
  mutable bool propagationStopped = false;

  void preventDefault() const { defaultPrevented = true; }
  void stopPropagation() const { propagationStopped = true; }
};

using Listener = std::function<void(const Event&)>;
using ListenerId = std::uint64_t;

}  // namespace lumora
