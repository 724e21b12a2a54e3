// Which video drivers count as a display.
//
// SDL falls back to a driver that shows nothing (offscreen, dummy) when it finds no display. The
// game then would run unseen; only a driver asked for by name, as tests and tools do through
// SDL_VIDEODRIVER, counts as a display.
#pragma once

#include <string_view>

namespace lumora {

// Whether the current driver shows nothing and was not asked for: `asked` is the hint's value, a
// comma-separated list of driver names, compared without regard to case.
bool noDisplayBehind(std::string_view current, std::string_view asked);

}  // namespace lumora
