// The symbols shared by the end of every chapter and room: the star animation (long and short
// forms), the score panel that plays in and starts it, and the star burst of a panel's coin
// flight. They reach the game only through the shared values `star` and `starFlag` and the sound
// controller, and never read the pause flag.
#pragma once

#include <string>

namespace lumora {

class Library;

// The symbols' names, for the art.
inline constexpr const char* kStarAnimLong = "StarAnimLong";
inline constexpr const char* kStarAnimShort = "StarAnimShort";
inline constexpr const char* kLevelUpPanel = "LevelUpPanel";  // the chapter score panel
inline constexpr const char* kTaskUpPanel = "TaskUpPanel";    // the mid-level star panel
inline constexpr const char* kClickStar = "click_star_4_254";

void registerStarSymbols(Library& library);
// Gives a further score panel symbol the panel's frame actions.
void registerScorePanel(Library& library, const std::string& symbol);

}  // namespace lumora
