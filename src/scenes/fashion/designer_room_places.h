// Where the atelier's wish bubbles float. None is mirrored.
#pragma once

#include "display/geometry.h"

namespace lumora::atelier {

// Zorie's bubble over the mannequin, on her right, or over the wardrobe while she stands at it.
inline constexpr Point kOverMannequin{167.9, 220};
inline constexpr Point kOverWardrobe{298, 91.3};
// The designer's, over the middle of the room.
inline constexpr Point kDesignerBubble{408.15, 100};

}  // namespace lumora::atelier
