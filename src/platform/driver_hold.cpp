/*
 * A function-local static makes the SDL calls once per process; a failed first try is not
 * repeated.
 */
#include "platform/driver_hold.h"

#include <SDL.h>

namespace lumora {

void keepVideoDriverLoaded() {
  static const bool kept = [] {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (SDL_GL_LoadLibrary(nullptr) != 0) SDL_ClearError();
    return true;
  }();
  (void)kept;
}

}  // namespace lumora
