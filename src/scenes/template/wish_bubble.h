// The wish bubble's frame action: on its resting frame it hands the wish to the room that holds
// it, whatever room that is.
#pragma once

#include <string>

namespace lumora {

class Library;

inline constexpr int kBubbleRestFrame = 3;

// Registers the action on `symbol`, the room's bubble, for its resting frame.
void registerWishBubble(Library& library, const std::string& symbol);

}  // namespace lumora
