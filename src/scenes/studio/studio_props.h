// The studio's nine props, one row each: the game-wide flag that says Zorie holds it, its button
// in the props menu, the copy carried to her, her play with it and the pose she keeps afterwards,
// the flag that it has scored in this visit, and in the photo shoot the pose she waits in and the
// one she strikes for the camera. The soap bubbles have no copy: their button is a tap.
#pragma once

#include <array>
#include <string>

#include "scenes/studio/studio.h"
#include "shell/shared_state.h"

namespace lumora {

struct StudioProp {
  const char* name;             // what the prop is
  bool SharedState::*held;      // Zorie holds it (at most one of the nine is set)
  const char* button;           // its button symbol in the props menu
  const char* copy;             // the carried copy, also the button's offered label
  const char* play;             // Zorie's label while she plays with it
  const char* playSymbol;       // the play shown there, as her child "baby"
  const char* rest;             // her label once the play is done
  bool Step13_Lumora::*scored;  // it has scored in this visit
  const char* shootRest;        // her label in the photo shoot while she waits
  const char* pose;             // the shoot's label where she holds the pose symbol as `baby`
};

enum StudioPropIndex : int {
  kTrumpet,
  kViolin,
  kBalloon,
  kCap,
  kUmbrella,
  kFrame,
  kTeddy,
  kPinwheel,
  kBubbles,
  kStudioProps
};

inline const std::array<StudioProp, kStudioProps>& studioProps() {
  using S = SharedState;
  using R = Step13_Lumora;
  static const std::array<StudioProp, kStudioProps> kProps{{
      {"toy trumpet", &S::isPompom, "butonpipani_991", "Dpompom", "pompomAnim", "ZR_pipaniplay_912",
       "ExpNormalPom", &R::isPopmScore, "ExpNormalPom", "pompomPose"},
      {"violin", &S::isValliane, "butonvoiline_990", "Dvallien", "vallienAnim", "ZR_voilenplay_918",
       "ExpNormalVoi", &R::isValScore, "ExpNormalVoi", "voilenPose"},
      {"heart balloon", &S::isBallooon, "butonhart_989", "Dballon", "baloonAnim",
       "ZR_Normalhartspoz_923", "ExpNormalBaloon", &R::isBalScore, "ExpNormalBaloon", "baloonPose"},
      {"cap", &S::isHat, "butoncap_988", "Dhat", "hatAnim", "ZR_capspoz_926", "ExpNormalHat",
       &R::isHatScore, "ExpNormalHat", "hatPose"},
      {"umbrella", &S::isUmbrella, "butonumbrela_984", "Dumbrella", "umbrellaAnim",
       "ZR_Normalumbrelaspoz_932", "ExpNormalUmb", &R::isUmbrelaScore, "ExpNormalUmb",
       "umbrellaPose"},
      {"cut-out frame", &S::isFrame, "butonframe_983", "Dframe", "frameAnim",
       "ZR_Normalcutoutspoz_936", "ExpNormalFrame", &R::isFrameScore, "ExpNormalFrame",
       "framePose"},
      {"teddy", &S::isDoll, "butonteddy_981", "Ddoll", "dollAnim", "ZR_Normalteddyplay_940",
       "ExpNormalDoll", &R::isDollScore, "ExpNormalDoll", "dollPose"},
      {"pinwheel", &S::isWheel, "butonpinwheel_977", "Dwheel", "wheelAnim",
       "ZR_Normalwheelplay_946", "ExpNormalWheel", &R::isWheelScore, "ExpNormalWheel", "wheelPose"},
      // A tap: she watches the bubbles, 15 ticks later pops them, then watches them float.
      {"soap bubbles", &S::isBubble, "butonbubble_979", nullptr, "bubbleBrustAnim",
       "ZR_balloonblast_951", "watch", &R::isBubbleScore, "normal", "bubblePose"},
  }};
  return kProps;
}

// The menu's buttons; the soap bubbles are always btn8, the others are found by their label.
inline constexpr std::array<const char*, kStudioProps> kPropButtons{
    "btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9"};
inline constexpr const char* kBubbleButton = "btn8";

// The prop whose copy is `copy`; null for none.
inline const StudioProp* propWithCopy(const std::string& copy) {
  for (const StudioProp& p : studioProps()) {
    if (p.copy != nullptr && copy == p.copy) return &p;
  }
  return nullptr;
}

// The prop that Zorie holds, from the game-wide flags; null on a first visit.
inline const StudioProp* heldProp(const SharedState& s) {
  for (const StudioProp& p : studioProps()) {
    if (s.*p.held) return &p;
  }
  return nullptr;
}

inline const StudioProp& studioProp(StudioPropIndex i) { return studioProps().at(i); }

}  // namespace lumora
