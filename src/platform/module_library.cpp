#include "platform/module_library.h"

#include <SDL.h>

#include "platform/module_file_check.h"

namespace lumora {

std::unique_ptr<ModuleLibrary> ModuleLibrary::open(const std::filesystem::path& path,
                                                   std::string& error) {
  if (!path.is_absolute()) {
    error = "module path is not absolute: " + path.string();
    return nullptr;
  }
  // A file cut short would be mapped all the same, and fault when touched.
  std::string problem;
  if (!checkModuleFile(path, problem)) {
    error = "cannot load " + path.string() + ": " + problem;
    return nullptr;
  }
  void* handle = SDL_LoadObject(path.c_str());
  if (handle == nullptr) {
    error = "cannot load " + path.string() + ": " + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(handle, path));
}

ModuleLibrary::ModuleLibrary(void* handle, std::filesystem::path path)
    : handle_(handle), path_(std::move(path)), fileName_(path_.filename().string()) {}

// The library is never unloaded: what its code made (listeners, tweens, the classes it registered)
// may be reached until the process ends, long after the last handle is gone.
ModuleLibrary::~ModuleLibrary() = default;

void* ModuleLibrary::symbol(const std::string& name, std::string& error) const {
  void* address = SDL_LoadFunction(handle_, name.c_str());
  if (address == nullptr) error = "no symbol " + name + " in " + fileName_ + ": " + SDL_GetError();
  return address;
}

std::shared_ptr<LoadedModule> FolderModuleLoader::load(const std::string& fileName,
                                                       std::string& error) {
  const std::filesystem::path name(fileName);
  // A name with a folder in it could reach outside the executable's folder.
  if (name.empty() || name.has_parent_path() || fileName == "." || fileName == "..") {
    error = "not a module file name: " + fileName;
    return nullptr;
  }
  return ModuleLibrary::open(folder_ / name, error);
}

}  // namespace lumora
