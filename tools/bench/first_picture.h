// The time from starting the game's executable to its first picture: the executable beside the
// benchmark, started as a player would (with SDL's offscreen driver, which draws through the same
// OpenGL as a window, and no sound card), and timed from its exec to the line it says on
// standard error once its first picture of the start screen is presented.
#pragma once

#include <vector>

namespace lumora::bench {

// `starts` times in a row, in milliseconds; throws std::runtime_error when a start fails.
std::vector<double> timeFirstPictures(int starts);

}  // namespace lumora::bench
