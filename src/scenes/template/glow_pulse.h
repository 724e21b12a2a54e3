// The glow pulse that marks the control to take next: a yellow glow that flashes at its peak and
// fades out over an 8-tick cycle. In the make-up rooms one cycle in three shows, with the
// highlight sound, and the peak of every cycle allows pick-ups again; the later rooms show every
// cycle and leave pick-ups alone.
//
// The counters go on from one pulse to the next: switching the pulse off resets nothing, so a
// pulse that starts in the middle of a shown cycle finishes that flash on its own control.
#pragma once

#include <span>
#include <string>

#include "display/display_object.h"

namespace lumora {

class SceneTemplate;

// How a room's pulse differs from the make-up rooms'.
struct GlowPulseStyle {
  bool everyCycle = false;  // every cycle shows (otherwise one in three)
  bool sounds = true;       // "highlighSound" at the peak of each shown cycle
  bool grantsPick = true;   // the peak of every cycle sets the room's canPick
};

// A control that the pulse may mark, and the room's flag that offers it.
struct GlowTarget {
  const char* control;  // instance name
  const bool* offered;
};

// NOLINTBEGIN(readability-identifier-naming): the names the rooms use
class GlowPulse {
 public:
  static constexpr int kShownOneIn = 3;

  explicit GlowPulse(GlowPulseStyle style = {}) : style_(style) {}

  // One tick (the room calls it while isGlow is set, after its pause and panel tests).
  void setGlow(SceneTemplate& room, std::span<const GlowTarget> targets);
  // The glow of a step: none at step 0, the strongest at the peak.
  [[nodiscard]] static GlowFilter filterOf(int step, int freq);
  // A control taken: its glow goes.
  static void clearGlow(DisplayObject& control) { control.setFilters({}); }

  bool isGlow = false;
  int glowCnt = 0;
  int glowCntI = 0;
  int timeToBlink = 8;
  int glowFreq = 2;
  int glowSoundCnt = 0;
  bool canGlow = false;
  GlowFilter gf;

 private:
  void peak(SceneTemplate& room);

  GlowPulseStyle style_;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace lumora
