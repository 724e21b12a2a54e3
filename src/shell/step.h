// The base of every level class. A level is an animated symbol whose frame 1 is its scene; the
// host calls the operations below and nothing else.
//
// Guarantees: every operation does nothing in the base. The host calls init() once, after the
// level is on the host and on its frame 1 and before the host is on the display; it forwards
// pointer events whose target is anything inside the level.
#pragma once

#include "display/clip.h"

namespace lumora {

class Lumora;
struct SharedState;

class Step_Lumora : public Clip {  // NOLINT(readability-identifier-naming)
 public:
  using Clip::Clip;

  virtual void init() {}
  virtual void onDown(const Event& /*e*/) {}
  virtual void onUp(const Event& /*e*/) {}
  virtual void onMove(const Event& /*e*/) {}
  virtual void onRoll(const Event& /*e*/) {}  // nothing calls it
  virtual void onEnter(const Event& /*e*/) {}
  virtual void onOut(const Event& /*e*/) {}
  virtual void resetPause() {}  // nothing calls it
  // The level holds the game paused by itself (a photo developing), beside any pause screen:
  // `Paused` stays set while either holds, so a resume leaves it set.
  [[nodiscard]] virtual bool holdsItselfPaused() const { return false; }

  // The root, reached as the holder of the host: null once the host has been dropped, so that a
  // level's late calls (a flight that ends after the next screen came) reach nothing.
  [[nodiscard]] Lumora* root() const;
  [[nodiscard]] SharedState& state() const;
};

}  // namespace lumora
