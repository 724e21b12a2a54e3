// The level host: made anew for every level start, it builds the level object of the current
// level, hands it every pointer event and frame tick, and empties it when the root drops it.
//
// Guarantees: one level object at a time; events reach it only while the host holds it, and
// pointer events only while the pause screen is not up (on the tall canvas the pause screen's
// snapshot does not reach the bottom of the level). After removeListeners() the old level is
// stopped, emptied and off the host, and gets nothing more. Levels come from the library by the
// symbol name of their number, so the shell knows no level class.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "display/clip.h"
#include "shell/step.h"

namespace lumora {

class Library;

class Container_Lumora final : public Clip {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "Container_Lumora";
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 14;

  using Clip::Clip;

  // The symbol of a level's class: "Step<n>_Lumora".
  [[nodiscard]] static std::string levelSymbol(int level);
  // Where the host looks its levels up; the game's own symbols unless a test plays others.
  using LevelSymbols = std::function<std::string(int level)>;
  void setLevelSymbols(LevelSymbols symbols) { levelSymbols_ = std::move(symbols); }
  // The host has no art of its own: an empty one-frame symbol, defined here unless the art has it.
  static void registerClass(Library& library);

  void init();
  void removeListeners();
  // Stops every animated symbol under `container`, where it is.
  static void stopAll(Container& container);

  [[nodiscard]] Step_Lumora* step() const { return step_.get(); }

 private:
  void addLevel();
  void addListeners();
  void forward(const Event& e);
  [[nodiscard]] bool pointerBlocked() const;

  LevelSymbols levelSymbols_ = &levelSymbol;
  std::shared_ptr<Step_Lumora> step_;
  std::array<ListenerId, 5> listeners_{};
};

}  // namespace lumora
