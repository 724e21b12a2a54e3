// Where the game's files are: always beside the executable, never through the working directory
// or a search path, so that the game runs the same from wherever it is started.
//
// The tree is the installed one: bin/lumora, bin/Lumora<ext> (the game module) and
// share/lumora/ (the data).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumora {

struct DataPaths {
  std::filesystem::path binDir;   // the executable's folder
  std::filesystem::path dataDir;  // bin/../share/lumora
};

// "Lumora" gives "Lumora.so" on Linux.
std::string moduleFileName(const std::string& name);

// The paths of the tree whose bin folder is `binDir` (an absolute path).
DataPaths dataPathsFor(const std::filesystem::path& binDir);

// The folder of the running executable, or nothing (with a reason) when it cannot be told.
std::optional<std::filesystem::path> executableDir(std::string& error);

}  // namespace lumora
