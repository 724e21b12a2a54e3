#include "platform/data_paths.h"

#include <SDL.h>

#include <system_error>

#include "display/module_loader.h"

namespace lumora {

namespace {

// SDL knows the answer on every platform it runs on; /proc covers a Linux where it cannot tell.
std::optional<std::filesystem::path> fromSdl() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return std::nullopt;
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

std::optional<std::filesystem::path> fromProc() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path();
}

}  // namespace

std::string moduleFileName(const std::string& name) { return name + kModuleExtension; }

DataPaths dataPathsFor(const std::filesystem::path& binDir) {
  DataPaths paths;
  // SDL's base path ends with a separator; drop it so that parent_path() is the tree's root.
  paths.binDir = binDir.lexically_normal();
  if (!paths.binDir.has_filename()) paths.binDir = paths.binDir.parent_path();
  paths.dataDir = (paths.binDir.parent_path() / "share" / "lumora").lexically_normal();
  return paths;
}

std::optional<std::filesystem::path> executableDir(std::string& error) {
  if (auto dir = fromSdl()) return dir;
  if (auto dir = fromProc()) return dir;
  error = "cannot tell where the executable is: " + std::string(SDL_GetError());
  return std::nullopt;
}

}  // namespace lumora
