// The meeting point of the app frame and the game module, which are built apart: the frame loads
// the module file, asks it for a class by name and makes the game's root from it.
//
// Guarantees: the module keeps no state of its own outside what it makes; everything it registers
// in the library stays valid while the module stays loaded.
#pragma once

#include <memory>
#include <string>

#include "clip.h"

namespace lumora {

class Library;

// What the root may ask of the app frame.
class AppFrame {
 public:
  virtual ~AppFrame() = default;
  [[nodiscard]] virtual const std::string& frameState() const = 0;  // "menu", then "play"
  virtual void trackScreen(const std::string& name) = 0;
};

// What the app frame requires of the game's root.
class GameRoot : public Clip {
 public:
  using Clip::Clip;
  virtual void setPortal(const std::string& code) = 0;
  virtual void Main() = 0;  // NOLINT(readability-identifier-naming): the frame's own name for it
  virtual void pauseGame() = 0;
  void setAppFrame(AppFrame* frame) { appFrame_ = frame; }
  [[nodiscard]] AppFrame* appFrame() const { return appFrame_; }

 private:
  AppFrame* appFrame_ = nullptr;
};

// A class of the module: registering its symbols' classes and actions, then making one.
struct ModuleClass {
  std::shared_ptr<GameRoot> (*create)(Library& library, Runtime& runtime);
};

// The one function a module exports: the class of that name, or null.
using ModuleClassLookup = const ModuleClass* (*)(const char* name);
inline constexpr const char* kModuleEntryPoint = "lumora_module_class";

}  // namespace lumora
