// The two screens that end a game. The win screen shows the sum of the three chapter totals and
// the game's stars; thirty ticks after it is shown Zorie celebrates with a soap-bubble burst
// while the stars count out. The lose screen shows the score reached; after the same wait Zorie's
// heart balloon bursts and she sobs. Play Again returns to the menu at any time.
//
// Guarantees: the celebration starts once, on the 30th tick, and only if Zorie then shows
// "normal"; remove() stops every sound the screen started and may run any number of times.
// Neither screen reads the pause flag.
#pragma once

#include "shell/screen_base.h"

namespace lumora {

class Library;

// Registers both screens and the frame actions of Zorie's two bursts.
void registerEndScreens(Library& library);

// Zorie's bursts also play in the studio; a room that holds them (two holders up) takes their end.
class BurstHolder {
 public:
  virtual ~BurstHolder() = default;
  virtual void bubbleBrustAnimDone() = 0;  // NOLINT(readability-identifier-naming)
  virtual void baloonAnimDone() = 0;       // NOLINT(readability-identifier-naming)
};

class YouWin_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "YouWin_Lumora";
  using Screen::Screen;

  void init();
  void remove();
  void updateScore();
  void updateStar();
  void bubbleAnimDone();

  [[nodiscard]] long long scores() const { return scores_; }

 private:
  void onTick();
  void onPress(const Event& e);
  long long scores_ = 0;
  int cntUWin_ = 0;
};

class YouLose_Lumora final : public Screen {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "YouLose_Lumora";
  using Screen::Screen;

  void init();
  void remove();
  void updateScore();
  void brustBalloonDone();

  [[nodiscard]] long long scores() const { return scores_; }

 private:
  void onTick();
  void onPress(const Event& e);
  long long scores_ = 0;
  int ctnULose_ = 0;
};

}  // namespace lumora
