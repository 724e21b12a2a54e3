/*
 * Ties a bubble's resting frame to actHintH() of the SceneTemplate holding it; without such a
 * holder nothing happens.
 */
#include "scenes/template/wish_bubble.h"

#include "display/library.h"
#include "scenes/template/scene_template.h"

namespace lumora {

void registerWishBubble(Library& library, const std::string& symbol) {
  library.registerAction(symbol, kBubbleRestFrame, [](Clip& self) {
    if (auto* room = holderAs<SceneTemplate>(self, 1)) room->actHintH();
  });
}

}  // namespace lumora
