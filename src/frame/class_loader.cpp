/*
 * Splits loading in two: a request that only notes the file, and a later poll that loads it and
 * tells the listener.
 */
#include "frame/class_loader.h"

#include <iostream>

namespace lumora {

void ClassLoader::load(const std::string& file) {
  file_ = file;
  pending_ = true;
}

void ClassLoader::poll() {
  if (!pending_) return;
  // Cleared before the listener runs, so a load requested from there waits for the next poll.
  pending_ = false;
  std::string error;
  module_ = modules_.load(file_, error);
  if (!module_) std::cerr << "lumora: " << file_ << ": " << error << "\n";
  if (listener_) listener_(module_ ? CLASS_LOADED : LOAD_ERROR);
}

const ModuleClass& ClassLoader::getClass(const std::string& name) const {
  // One message serves for no module, no entry point, an unknown name and a class without a create
  // function.
  const std::string missing = name + " definition not found in " + file_;
  if (!module_) throw std::logic_error(missing);
  std::string error;
  auto lookup = reinterpret_cast<ModuleClassLookup>(module_->symbol(kModuleEntryPoint, error));
  const ModuleClass* cls = lookup != nullptr ? lookup(name.c_str()) : nullptr;
  if (cls == nullptr || cls->create == nullptr) throw std::logic_error(missing);
  return *cls;
}

}  // namespace lumora
