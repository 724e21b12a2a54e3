/*
 * Steps a glow up and down once per blink cycle and puts it on the offered controls; setGlow
 * drives the counters, and peak decides at the top of the cycle whether it shows.
 */
#include "scenes/template/glow_pulse.h"

#include "scenes/template/scene_template.h"

namespace lumora {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr double kBaseBlur = 7;
constexpr double kBlurPerStep = 0.8;
constexpr double kStrengthPerStep = 0.8;
constexpr int kQuality = 3;

}  // namespace

GlowFilter GlowPulse::filterOf(int step, int freq) {
  const int k = step / freq;  // whole steps of strength: the steps shown are even
  GlowFilter f;
  f.color = kYellow;
  f.alpha = 1;
  f.blurX = f.blurY = kBaseBlur + kBlurPerStep * k;
  f.strength = kStrengthPerStep * k;
  f.quality = kQuality;
  return f;
}

void GlowPulse::peak(SceneTemplate& room) {
  if (style_.grantsPick) room.canPick = true;
  if (!style_.everyCycle) {
    if (++glowSoundCnt != kShownOneIn) return;
    glowSoundCnt = 0;
    canGlow = true;
  }
  if (style_.sounds) room.playEffects("highlighSound");
}

void GlowPulse::setGlow(SceneTemplate& room, std::span<const GlowTarget> targets) {
  ++glowCnt;
  // With the default 8 ticks glowCntI runs 1, 2, 3, 4, 3, 2, 1, 0. The peak falls on tick 4,
  // before the filter is set, so a cycle allowed there shows its strongest glow at once.
  if (glowCnt <= timeToBlink / 2) {
    if (++glowCntI == timeToBlink / 2) peak(room);
  } else {
    --glowCntI;
  }
  if (glowCntI % glowFreq == 0) {
    gf = filterOf(glowCntI, glowFreq);
    if (style_.everyCycle || canGlow) {
      for (const GlowTarget& t : targets) {
        if (*t.offered) room.part(t.control).setFilters({gf});
      }
    }
  }
  if (glowCnt == timeToBlink) {
    glowCnt = 0;
    glowCntI = 0;
    canGlow = false;
  }
}

}  // namespace lumora
