// The make-up room's four kinds of make-up, each with its six shades: which button opens it, how
// the palette shows it, which tool is carried, where on Zorie's face it goes and which of her
// look values it writes.
#pragma once

#include <array>
#include <span>
#include <string>

#include "shell/shared_state.h"

namespace lumora {

struct MakeupKind {
  // The category button; its name followed by 1 to 6 is the label of each shade.
  const char* button;
  // The shade buttons' frame for this kind, and the name of the shade picture on that frame.
  const char* frame;
  const char* copy;                // the tool carried to her face, a frame per shade
  const char* hint;                // the hint hand's label while it is carried
  const char* place;               // where on her face it is put on
  const char* animation;           // Zorie's label while it goes on
  std::string SharedState::*look;  // the look value that the shade is written to
  bool storedAtPickUp;             // written as the shade is picked (else as it is put on)
  bool backAtEnd;  // the end of the animation puts the shade back in its palette slot
};

inline constexpr int kShadesPerKind = 6;

// The kinds by their place in the menu.
enum MakeupKindIndex : int { kFoundation, kEyeLashes, kEyeLiner, kLipstick, kMakeupKinds };

// The shade buttons, shade 1 first.
inline constexpr std::array<const char*, kShadesPerKind> kShadeButtons{
    "btnIconA", "btnIconB", "btnIconC", "btnIconD", "btnIconE", "btnIconF"};

// The category buttons in the menu's order, top first.
inline const std::array<MakeupKind, kMakeupKinds>& makeupKinds() {
  using S = SharedState;
  static const std::array<MakeupKind, kMakeupKinds> kKinds{{
      {"fr_foundation", "foundation", "Dfoundation", "gaalLbl", "hitGaalPlace", "foundationAnim",
       &S::babyFoundation, false, true},
      {"fr_eyeLashesh", "eyeLashesh", "DeyeLashesh", "eyesLbl", "hitEyeLiners", "eyeLasheshAnim",
       &S::eyeLashesh, false, false},
      {"fr_eyeLiner", "eyeLiner", "DeyeLiner", "eyesLbl", "hitEyeLiners", "eyelinerAnim",
       &S::eyeLiner, false, false},
      {"fr_lipstick", "lipstick", "Dlipstick", "lipsLbl", "hitLipsPlace", "lipsAnim", &S::babyLips,
       true, true},
  }};
  return kKinds;
}

// Shade `n` (1 to 6) of a kind, as its pictures and Zorie's look symbols label it.
inline std::string shadeLabel(const MakeupKind& kind, int n) {
  return kind.button + std::to_string(n);
}

// The kind of a category button, of a shade-button frame or of a carried tool; null for none.
inline const MakeupKind* kindWhere(const char* MakeupKind::*field, const std::string& name) {
  for (const MakeupKind& k : makeupKinds()) {
    if (name == k.*field) return &k;
  }
  return nullptr;
}

inline MakeupKindIndex indexOf(const MakeupKind& kind) {
  return static_cast<MakeupKindIndex>(&kind - makeupKinds().data());
}

}  // namespace lumora
