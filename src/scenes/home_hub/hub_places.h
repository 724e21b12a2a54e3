// Where the hall's wish bubbles float, and how an offered door is lit.
#pragma once

#include "display/display_object.h"
#include "display/geometry.h"

namespace lumora::hub {

// Zorie's bubble on her right, mirrored so that its trail turns back to her (the phone and the
// fashion door), or on her left as drawn (the make-up door).
inline constexpr Point kBubbleRight{551.25, 252};
inline constexpr Point kBubbleLeft{294.85, 253.25};
inline constexpr bool kMirrored = true;
// The designer's bubble, over Zorie's head, its trail down to him.
inline constexpr Point kDesignerBubble{475.9, 104};

// A steady yellow outer glow: it is put on once when the door is offered and taken off at the
// tap, unlike the pulsing glow of the rooms behind the doors.
inline constexpr GlowFilter kDoorGlow{.color = 0xFFFF00,
                                      .alpha = 1,
                                      .blurX = 7,
                                      .blurY = 10,
                                      .strength = 3,
                                      .quality = 3,
                                      .inner = false,
                                      .knockout = false};

}  // namespace lumora::hub
