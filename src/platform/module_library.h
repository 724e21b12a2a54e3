// A shared library opened by absolute path, and the loader of game modules that lie beside the
// executable.
//
// Guarantees: a relative path is refused rather than searched for, so no library is ever picked up
// through the working directory or the system's search path. Once open, the library stays
// loaded until the process ends, so nothing its code made can outlive that code.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "display/module_loader.h"

namespace lumora {

class ModuleLibrary final : public LoadedModule {
 public:
  static std::unique_ptr<ModuleLibrary> open(const std::filesystem::path& path, std::string& error);
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;
  ModuleLibrary(ModuleLibrary&&) = delete;
  ModuleLibrary& operator=(ModuleLibrary&&) = delete;
  ~ModuleLibrary() override;

  [[nodiscard]] const std::string& fileName() const override { return fileName_; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  void* symbol(const std::string& name, std::string& error) const override;

 private:
  ModuleLibrary(void* handle, std::filesystem::path path);

  void* handle_;
  std::filesystem::path path_;
  std::string fileName_;
};

// Loads modules by bare file name from one folder (the executable's).
class FolderModuleLoader final : public ModuleLoader {
 public:
  explicit FolderModuleLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::shared_ptr<LoadedModule> load(const std::string& fileName, std::string& error) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace lumora
