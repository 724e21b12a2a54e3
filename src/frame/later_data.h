// The game's data, loaded while the start screen shows it own. The start screen draws from one
// sheet and one manifest of the data's hundred-odd files; waiting for all of them would hold its
// first picture up by more than the window and its graphics driver take to open.
//
// Guarantees: the rest starts loading, in the background, at the first tick (after the first
// picture); it joins the library on the frame's thread, at the first tick after it has loaded, and
// at the latest when the game module is loaded, which waits for it (and starts it, if no tick
// has): the game never sees a library without it. A failure to load it is thrown from that tick (so
// the run ends naming the file, as a failure before the start would), or is the module load's
// reason.
#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "display/library.h"
#include "display/module_loader.h"

namespace lumora {

class Stage;

class LaterData final : public ModuleLoader {
 public:
  // `loadRest` makes the library to absorb into `library` (see Library::absorb), on a thread of
  // its own; `modules` loads the module once it has.
  LaterData(Library& library, std::function<Library()> loadRest, ModuleLoader& modules)
      : library_(library), loadRest_(std::move(loadRest)), modules_(modules) {}

  // Looks at each tick of the stage whether the data has come, until it has.
  void watch(Stage& stage);
  std::shared_ptr<LoadedModule> load(const std::string& fileName, std::string& error) override;

 private:
  // Absorbs the rest if it is there (with `wait`, once it is); whether the library is whole.
  bool take(bool wait);

  Library& library_;
  std::function<Library()> loadRest_;
  std::future<Library> rest_;
  ModuleLoader& modules_;
  Stage* watched_ = nullptr;
  ListenerId listener_ = 0;
  std::exception_ptr failure_;
};

}  // namespace lumora
