// Loading a game module (a shared library) by its file name, for the app frame.
//
// Guarantees: a module, once loaded, stays loaded until the process ends, so whatever it made
// stays valid; a failed load gives no module and a reason, never a throw.
#pragma once

#include <memory>
#include <string>

namespace lumora {

// The extension of a module file on the platform the build is for, with its dot.
#if defined(_WIN32)
inline constexpr const char* kModuleExtension = ".dll";
#elif defined(__APPLE__)
inline constexpr const char* kModuleExtension = ".dylib";
#else
inline constexpr const char* kModuleExtension = ".so";
#endif

class LoadedModule {
 public:
  virtual ~LoadedModule() = default;
  [[nodiscard]] virtual const std::string& fileName() const = 0;
  // The address of an exported symbol, or null (with a reason) when the module has none by that
  // name.
  virtual void* symbol(const std::string& name, std::string& error) const = 0;
};

class ModuleLoader {
 public:
  virtual ~ModuleLoader() = default;
  // The module of that file name (no folder: where modules live is the loader's business), or
  // null with a reason.
  virtual std::shared_ptr<LoadedModule> load(const std::string& fileName, std::string& error) = 0;
};

}  // namespace lumora
