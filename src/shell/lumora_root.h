// The game's root: the one object that lives for the whole run. It owns the shared state, the
// sound controller, every screen and the level host, and runs the screen states and level flow.
//
// Guarantees: the shared state is provided to the runtime from construction to destruction, so
// every symbol can read it, also while its holder is still being built. The card, the host, the
// menu and the end screens lie at the bottom of the root's children; the side screens, the exit
// confirmation and the pause screen go on top. While the pause screen is up the screen state
// stays "pause": a screen change that happens beneath it (an animation or a flight that starts
// the next room) is remembered and becomes the state when the player resumes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/leaves.h"
#include "display/module_interface.h"
#include "shell/shared_state.h"

namespace lumora {

class Library;
class SoundController_Lumora;
class Container_Lumora;
class Welcome_Lumora;
class Instruction_Lumora;
class SettingScreen_Lumora;
class CreditScreen_Lumora;
class Tutorial_Lumora;
class YouWin_Lumora;
class YouLose_Lumora;
class ExitScreen_Lumora;
class PauseScreen_Lumora;

class Lumora final : public GameRoot {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "Lumora";
  // The snapshot of a paused level.
  static constexpr int kSnapshotWidth = 800;
  static constexpr int kSnapshotHeight = 480;

  explicit Lumora(const Init& init);
  Lumora(const Lumora&) = delete;
  Lumora& operator=(const Lumora&) = delete;
  Lumora(Lumora&&) = delete;
  Lumora& operator=(Lumora&&) = delete;
  ~Lumora() override;

  // Registers the shell's classes and frame actions.
  static void registerClasses(Library& library);

  // NOLINTBEGIN(readability-identifier-naming): the names the game's screens and rooms call
  void setPortal(const std::string& code) override;
  void Main() override;
  void initialise();

  // Screens and level flow.
  void createWelcome();
  void createTutorial();
  void createInstruction();
  void createSetting();
  void createCreditScreen();
  void createYouWin();
  void createYouLose();
  void removeInstructionScreen();
  void removeSettingScreen();
  void removeCreditScreen();
  void removeExitScreen();
  void closeGame();
  void startGame();
  void startLevel();
  void endLevel(int n);
  void decideSound();

  // Pause and resume.
  void pauseGame() override;
  void unpauseGame();
  // NOLINTEND(readability-identifier-naming)

  [[nodiscard]] SharedState& state() { return state_; }
  [[nodiscard]] const SharedState& state() const { return state_; }
  [[nodiscard]] SoundController_Lumora& sound() const { return *soundController_; }
  [[nodiscard]] bool pauseScreenShown() const;
  // The symbols the host builds levels from (see Container_Lumora).
  void setLevelSymbols(std::function<std::string(int)> symbols) {
    levelSymbols_ = std::move(symbols);
  }

  // What is shown, for the host and for tests; each is null while its screen is not in use.
  [[nodiscard]] Welcome_Lumora* welcome() const { return welcome_.get(); }
  [[nodiscard]] Instruction_Lumora* instruction() const { return instruction_.get(); }
  [[nodiscard]] SettingScreen_Lumora* setting() const { return setting_.get(); }
  [[nodiscard]] CreditScreen_Lumora* creditScreen() const { return creditScreen_.get(); }
  [[nodiscard]] Tutorial_Lumora* tutorial() const { return tutorial_.get(); }
  [[nodiscard]] YouWin_Lumora* youWin() const { return youWin_.get(); }
  [[nodiscard]] YouLose_Lumora* youLose() const { return youLose_.get(); }
  [[nodiscard]] Container_Lumora* container() const { return container_.get(); }
  [[nodiscard]] ExitScreen_Lumora* exitScreen() const { return exitScreen_.get(); }
  [[nodiscard]] PauseScreen_Lumora* pauseScreen() const { return pauseScreen_.get(); }
  [[nodiscard]] const BitmapData* pausedBmp() const { return pausedBmp_.get(); }

  // NOLINTBEGIN(readability-identifier-naming): the root's own names
  std::string GameState = "menu";
  int maxLevel = 14;
  bool goingToClose = false;
  std::string currentOS;
  // NOLINTEND(readability-identifier-naming)

 private:
  // The steps of the screen changes.
  void playTransition(int n);
  void clearGraphics();
  void clearGraphics1();
  void enterState(const std::string& state);
  void toBottom(DisplayObject& screen);
  void toTop(DisplayObject& screen);
  template <class T>
  void drop(std::shared_ptr<T>& screen);
  // What dropping the host stops: everything (a level replaced or an end screen shown), the
  // sound effects only, or nothing of its own.
  enum class HostSounds : std::uint8_t { Every, Effects, None };
  void dropHost(HostSounds sounds);
  void dropWin();
  void dropLose();
  void trackScreen(const std::string& name);

  // Pause.
  void drawSnapshot();
  void dropSnapshot();
  void raiseMasters(int volume);
  void onActivate();
  void onDeactivate();
  void onKey(const Event& e);

  SharedState state_;
  std::unique_ptr<SoundController_Lumora> soundController_;

  std::shared_ptr<Welcome_Lumora> welcome_;
  std::shared_ptr<Instruction_Lumora> instruction_;
  std::shared_ptr<SettingScreen_Lumora> setting_;
  std::shared_ptr<CreditScreen_Lumora> creditScreen_;
  std::shared_ptr<Tutorial_Lumora> tutorial_;
  std::shared_ptr<YouWin_Lumora> youWin_;
  std::shared_ptr<YouLose_Lumora> youLose_;
  std::shared_ptr<Container_Lumora> container_;
  std::shared_ptr<ExitScreen_Lumora> exitScreen_;
  std::shared_ptr<PauseScreen_Lumora> pauseScreen_;
  std::shared_ptr<BitmapData> pausedBmp_;
  std::shared_ptr<Bitmap> snapshot_;  // shows pausedBmp_ inside the pause screen
  std::string stateBeneathPause_ = "game";
  std::function<std::string(int)> levelSymbols_;
};

}  // namespace lumora
