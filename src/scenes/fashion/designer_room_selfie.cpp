// The second visit: the designer admires the dressed Zorie, comes to her side and takes a
// selfie; his phone's screen zooms up and its shutter pulses until it is tapped; the flash, the
// pose ends, the clock stops, she laughs, and the hall takes over again.
#include "scenes/fashion/designer_room.h"

namespace lumora {

void Step7_Lumora::lookAwsomeDone() {
  clip("zorie").gotoAndStop("okSay");
  clip("designer").gotoAndStop("normal");
}

void Step7_Lumora::okSayDone() {
  clip("zorie").gotoAndStop("normal");
  auto& designer = clip("designer");
  designer.setMouseEnabled(true);
  designer.setMouseChildren(false);
  requestDesignerWish("wantZorie1");
}

void Step7_Lumora::selfiePosePause() { clip("zoomMobile").gotoAndPlay(1); }

// The zoomed screen waits for the shutter, which pulses; the wish is shown by no bubble.
void Step7_Lumora::selfieFrameUp() {
  pulse.isGlow = true;
  isGlow1 = true;
  nextActionH = "photoClkd";
}

bool Step7_Lumora::tapShutter() {
  if (nextActionH != "photoClkd") return false;
  updateScoreBar();
  pulse.isGlow = false;
  isGlow1 = false;
  playEffects("highlighSoundStop");
  auto& shutter = part("camBtn");
  GlowPulse::clearGlow(shutter);
  part("optionsMc").setVisible(false);
  shutter.setMouseEnabled(false);
  nextActionH = "";
  clip("flashMobile").gotoAndPlay(2);
  playEffects("camClick");
  return true;
}

void Step7_Lumora::flashMobileDone() {
  clip("flashMobile").gotoAndStop("blank");
  part("optionsMc").setVisible(true);
  clip("zoomMobile").gotoAndPlay("midLevelMob");
}

void Step7_Lumora::selfieFrameDone() {
  clip("zoomMobile").gotoAndStop("blank");
  clip("des").gotoAndPlay("midBack");
}

// The photo taken: the clock stops for good and can no longer end the game; she laughs.
void Step7_Lumora::selfiePoseDone() {
  part("mobileMc").setVisible(true);
  clip("designer").gotoAndStop("ExpNormalSit");
  endFlag = true;
  isTimeStop7 = true;
  clip("zorie").gotoAndStop("laugh1");
  playEffects("laugh");
  isHappy = true;
}

}  // namespace lumora
