/*
 * Frame actions drive the end-of-level symbols, with no class of their own. A score panel that
 * reaches its shown frame starts the star animation inside its score box. That animation checks
 * the shared `star` value at the end of each star, and either stops there and raises `starFlag` or
 * plays on to the next star.
 */
#include "shell/star_symbols.h"

#include "display/device.h"
#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/shell_parts.h"

namespace lumora {

namespace {

using S = SoundController_Lumora;

// The frames of one form of the star animation.
struct StarFrames {
  int firstStar;
  int stopAtOne;
  int secondStar;
  int stopAtTwo;
  int thirdStar;
  int stopAtThree;
};

// With `star` at 2 the long form plays from 2, passes 15 because the count is not 1, changes
// sounds at 16 and stops at 27.
constexpr StarFrames kLongForm{2, 15, 16, 27, 28, 39};
constexpr StarFrames kShortForm{2, 5, 6, 12, 13, 17};
constexpr int kShortFormLastStop = 21;

// The panel's resting, shown and reset frames.
constexpr int kPanelShown = 15;
constexpr int kPanelReset = 24;
constexpr int kClickStarEnd = 14;
constexpr double kOffScreen = -1000;

// Each end of the stars goes through here, so the flag is raised at the frame where the animation
// halts.
void stopWithStars(Clip& self) {
  self.stop();
  sharedState(self).starFlag = true;
}

void registerStarAnim(Library& library, const char* symbol, const StarFrames& f) {
  library.registerAction(symbol, 1, [](Clip& self) { self.stop(); });
  library.registerAction(symbol, f.firstStar,
                         [](Clip& self) { playSound(self, S::SOUND_STARSOUND1); });
  // A star of 0, or of 3 and more, shows all three.
  library.registerAction(symbol, f.stopAtOne, [](Clip& self) {
    if (sharedState(self).star == 1) stopWithStars(self);
  });
  // The previous star's sound is cut first, so the two do not overlap.
  library.registerAction(symbol, f.secondStar, [](Clip& self) {
    stopSound(self, S::SOUND_STARSOUND1);
    playSound(self, S::SOUND_STARSOUND2);
  });
  library.registerAction(symbol, f.stopAtTwo, [](Clip& self) {
    if (sharedState(self).star == 2) stopWithStars(self);
  });
  library.registerAction(symbol, f.thirdStar, [](Clip& self) {
    stopSound(self, S::SOUND_STARSOUND2);
    playSound(self, S::SOUND_STARSOUND3);
  });
  library.registerAction(symbol, f.stopAtThree, [](Clip& self) { stopWithStars(self); });
}

}  // namespace

void registerScorePanel(Library& library, const std::string& symbol) {
  library.registerAction(symbol, 1, [](Clip& self) {
    self.stop();
    self.setMouseEnabled(false);  // its parts still take presses
  });
  library.registerAction(symbol, kPanelShown, [](Clip& self) {
    self.stop();
    self.runtime().device().setPointerVisible(true);
    self.setMouseEnabled(true);  // presses on it no longer reach the scene below
    auto& box = part<Clip>(self, "scoreBox");
    // Starting at 2 skips the stop on frame 1 and lands on the first star's sound. A panel without
    // these parts throws here.
    part<Clip>(box, "starAnim").gotoAndPlay(2);
  });
  // Frame 1's action then stops the panel and switches its own presses off again, ready for
  // another showing.
  library.registerAction(symbol, kPanelReset, [](Clip& self) { self.gotoAndStop(1); });
}

void registerStarSymbols(Library& library) {
  registerStarAnim(library, kStarAnimLong, kLongForm);
  registerStarAnim(library, kStarAnimShort, kShortForm);
  // The stars have already halted the clip at 17, so this matters only if it is played on;
  // `starFlag` is left alone.
  library.registerAction(kStarAnimShort, kShortFormLastStop, [](Clip& self) { self.stop(); });
  registerScorePanel(library, kLevelUpPanel);
  registerScorePanel(library, kTaskUpPanel);
  library.registerAction(kClickStar, 1, [](Clip& self) { self.stop(); });
  library.registerAction(kClickStar, kClickStarEnd, [](Clip& self) {
    self.stop();
    self.setX(kOffScreen);
  });
}

}  // namespace lumora
