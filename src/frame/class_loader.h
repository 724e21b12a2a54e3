// Loads the game module and hands out its classes by name.
//
// Guarantees: one load per loader; its result arrives later (at the next poll, between ticks) as
// exactly one of the two events. A failed class lookup throws, naming the class and the file.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "display/module_interface.h"
#include "display/module_loader.h"

namespace lumora {

class ClassLoader {
 public:
  static constexpr const char* CLASS_LOADED = "classLoaded";  // NOLINT: the event names
  static constexpr const char* LOAD_ERROR = "loadError";      // NOLINT

  explicit ClassLoader(ModuleLoader& modules) : modules_(modules) {}

  void onEvent(std::function<void(const std::string& event)> listener) {
    listener_ = std::move(listener);
  }
  // Starts loading `file` into the caller's class space; remembers the file's name.
  void load(const std::string& file);
  // Finishes a load under way: sends CLASS_LOADED or LOAD_ERROR once.
  void poll();
  [[nodiscard]] bool loading() const { return pending_; }

  // The class of that name in the loaded module; throws std::logic_error otherwise.
  [[nodiscard]] const ModuleClass& getClass(const std::string& name) const;
  // The loaded module; whatever was made from it stays valid while this is held.
  [[nodiscard]] const std::shared_ptr<LoadedModule>& module() const { return module_; }

 private:
  ModuleLoader& modules_;
  std::function<void(const std::string&)> listener_;
  std::string file_;
  bool pending_ = false;
  std::shared_ptr<LoadedModule> module_;
};

}  // namespace lumora
