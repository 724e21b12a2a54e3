// Checks of a data folder beyond what loading needs. Loading reads only the headers of the atlas
// pages, so that the game starts quickly, and leaves fonts to the renderer; the build runs these
// checks as well, so that a page or font that cannot be used stops it rather than the game.
//
// Guarantees: every failure is an AssetError of one line naming the file by its path in the data
// folder; nothing here needs a window or a sound device.
#pragma once

#include <filesystem>

#include "display/library.h"

namespace lumora {

// Every atlas page of the library decodes, at the size its atlas gives.
void checkPages(const Library& library, const std::filesystem::path& dataDir);
// The font files of the three weights a text may use open as fonts.
void checkFonts(const std::filesystem::path& dataDir);
// Everything lumora-check-assets checks: the folder loads (loadAssets), then the two above.
void checkDataFolder(const std::filesystem::path& dataDir, Library& library);

}  // namespace lumora
