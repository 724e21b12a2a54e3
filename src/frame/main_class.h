// The app frame: the outermost clip of the app and the first thing that runs.
//
// It fits the canvas, holds the landscape orientation on ARM devices, keeps the screen awake,
// passes deactivations on to the game as a pause, records screen views, and shows the start
// animation. The start tap loads the game module and makes its root by class name.
//
// Guarantees: only an idle frame starts a load; a failed load or lookup leaves the start animation
// armed so that the next tap tries again; calls that need the root do nothing before it exists.
#pragma once

#include <memory>
#include <string>

#include "display/clip.h"
#include "display/module_interface.h"
#include "frame/analytics.h"
#include "frame/class_loader.h"

namespace lumora {

class Library;
class ModuleLoader;

class MainClass final : public Clip, public AppFrame {
 public:
  // The game module's name: its file without extension, its root class and the screen-view prefix.
  static constexpr const char* gameClassSWFName = "Lumora";  // NOLINT: the frame's own name

  MainClass(const Init& init, Library& library, ModuleLoader& modules, Analytics analytics,
            std::string osType);

  // The creation steps that need the stage: analytics, orientation veto, activation and
  // deactivation, canvas fit. Run once, right after the frame is put on the stage.
  void attach();

  // The frame's state: "menu" until the module has started, then "play".
  [[nodiscard]] const std::string& frameState() const override { return GameState; }
  void trackScreen(const std::string& name) override;

  void setPortal(const std::string& code = "GP");
  void callPause();
  void playBar1();
  void loadSwf();

  [[nodiscard]] GameRoot* loadedObject() const { return loadedObject_.get(); }
  [[nodiscard]] bool loadUnderWay() const { return loader_ && loader_->loading(); }

  // Registers the frame's classes and frame actions in the library.
  static void registerClasses(Library& library, ModuleLoader& modules, const Analytics& analytics,
                              const std::string& osType);

  std::string GameState = "menu";  // NOLINT: the frame's own name, read by the module

 private:
  void fitCanvas();
  void installOrientationVeto();
  void onActivate();
  void onClassLoaded();
  [[nodiscard]] std::string portalOfPlatform() const;

  Library& library_;
  ModuleLoader& modules_;
  Analytics analytics_;
  std::string osType_;
  std::unique_ptr<ClassLoader> loader_;
  std::shared_ptr<LoadedModule> module_;  // kept for as long as the root lives
  std::shared_ptr<GameRoot> loadedObject_;
  ListenerId veto_ = 0;
  bool started_ = false;
};

}  // namespace lumora
