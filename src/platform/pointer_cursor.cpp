#include "platform/pointer_cursor.h"

#include <SDL.h>

namespace lumora {

PointerCursor::PointerCursor() { SDL_ShowCursor(SDL_ENABLE); }

PointerCursor::~PointerCursor() { close(); }

void PointerCursor::request(bool visible) {
  requested_ = visible;
  apply();
}

void PointerCursor::mouseUsed() {
  if (mouse_) return;  // every motion lands here: keep it cheap
  mouse_ = true;
  apply();
}

void PointerCursor::touchUsed() {
  if (!mouse_) return;
  mouse_ = false;
  apply();
}

// The shapes are made on first use: many systems (and the offscreen driver) have none, and a
// game played by touch never needs them.
void PointerCursor::setHand(bool hand) {
  if (hand == hand_) return;
  hand_ = hand;
  Shape& shape = hand ? handShape_ : arrowShape_;
  if (!shape.tried) {
    shape.tried = true;
    shape.cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  }
  if (shape.cursor != nullptr) SDL_SetCursor(shape.cursor);
}

void PointerCursor::close() {
  if (handShape_.cursor == nullptr && arrowShape_.cursor == nullptr) return;
  SDL_SetCursor(SDL_GetDefaultCursor());
  release(handShape_);
  release(arrowShape_);
}

void PointerCursor::release(Shape& shape) {
  SDL_FreeCursor(shape.cursor);
  shape = Shape{};
}

bool PointerCursor::systemShows() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void PointerCursor::apply() {
  if (shown() == applied_) return;
  applied_ = shown();
  SDL_ShowCursor(applied_ ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace lumora
