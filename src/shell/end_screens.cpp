/*
 * Runs the win and lose screens from their scores to the return to the menu. init() hooks up
 * presses and ticks; at the set tick onTick() moves Zorie to the label of her burst. Frame actions
 * registered on the burst symbols then play its sound and report its end to whichever holder is
 * two levels up, and that call moves Zorie to her closing pose. Scores, stars and the current
 * level live in the shared state, while each screen keeps its own tick counter.
 */
#include "shell/end_screens.h"

#include "display/device.h"
#include "display/leaves.h"
#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shell_parts.h"

namespace lumora {

namespace {

using S = SoundController_Lumora;

// Ticks after init() before Zorie celebrates.
constexpr int kCelebrationTick = 30;
// Zorie's bursts: their symbols and the frames of their sound and of their end.
constexpr const char* kBubbleBurst = "ZR_balloonblastwin_138";
// These frame numbers are tied to the burst's own timeline; if that art is retimed, they must
// follow.
constexpr int kBubbleLaughFrame = 42;
constexpr int kBubbleEndFrame = 66;
constexpr const char* kBalloonBurst = "ZR_Normalhartulosecopy2_182";
constexpr int kBalloonBlastFrame = 4;
constexpr int kBalloonEndFrame = 14;
// A burst sits in Zorie, who sits in the screen or the room.
constexpr int kBurstHolderLevels = 2;

// The room two holders up, if it is a fully built room that takes the bursts' ends.
BurstHolder* burstRoom(const Clip& burst) {
  // Null when the holder there is no clip or does not implement BurstHolder; the burst's end is
  // then ignored.
  auto* clip = holderAs<Clip>(burst, kBurstHolderLevels);
  return clip != nullptr ? dynamic_cast<BurstHolder*>(clip) : nullptr;
}

void showScore(const Clip& screen, long long scores) {
  part<TextField>(screen, "finalScore").setText(std::to_string(scores));
}

}  // namespace

// The factories let the library build each screen by its symbol, and the frame actions give the
// bursts their behaviour wherever they are placed.
void registerEndScreens(Library& library) {
  library.registerClass(YouWin_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<YouWin_Lumora>(i); });
  library.registerClass(YouLose_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<YouLose_Lumora>(i); });
  library.registerAction(kBubbleBurst, kBubbleLaughFrame,
                         [](Clip& self) { playSound(self, S::SOUND_LAUGH); });
  library.registerAction(kBubbleBurst, kBubbleEndFrame, [](Clip& self) {
    // The same symbol serves the screen and the rooms, so the win screen is tried first and a room
    // only if that cast fails.
    if (auto* win = holderAs<YouWin_Lumora>(self, kBurstHolderLevels)) {
      win->bubbleAnimDone();
    } else if (BurstHolder* room = burstRoom(self)) {
      room->bubbleBrustAnimDone();
    }
  });
  library.registerAction(kBalloonBurst, kBalloonBlastFrame,
                         [](Clip& self) { playSound(self, S::SOUND_BALLOONBLAST); });
  library.registerAction(kBalloonBurst, kBalloonEndFrame, [](Clip& self) {
    if (auto* lose = holderAs<YouLose_Lumora>(self, kBurstHolderLevels)) {
      lose->brustBalloonDone();
    } else if (BurstHolder* room = burstRoom(self)) {
      room->baloonAnimDone();
    }
  });
}

// The win screen.

void YouWin_Lumora::init() {
  listen(EventType::PointerDown, [this](const Event& e) { onPress(e); });
  listen(EventType::EnterFrame, [this](const Event&) { onTick(); });
  runtime().device().setPointerVisible(true);
  updateScore();
  // The next game starts again from level 1.
  sharedState(*this).currentLevel = 1;
}

void YouWin_Lumora::updateScore() {
  const SharedState& s = sharedState(*this);
  // Summed in the shared fields' own type, then cast to the whole number that is displayed.
  scores_ = static_cast<long long>(s.totalScore1 + s.totalScore2 + s.totalScore3);
  showScore(*this, scores_);
  updateStar();
}

void YouWin_Lumora::updateStar() {
  SharedState& s = sharedState(*this);
  s.starCount = s.star1 + s.star2 + s.star3;
  constexpr int kChapters = 3;
  // Integer arithmetic: a starCount of 4 gives (4 + 2) / 3 = 2, 7 gives 3, and 0 stays 0.
  s.star = (s.starCount + kChapters - 1) / kChapters;  // rounded up
}

void YouWin_Lumora::onTick() {
  ++cntUWin_;
  auto& zorie = part<Clip>(*this, "zorie");
  // The test is for equality, so if Zorie is not at "normal" on tick 30 the counter runs past it
  // and the celebration is skipped. After a start the counter begins again at 0, but the label has
  // changed by then, so the second count to 30 starts nothing.
  if (cntUWin_ != kCelebrationTick || zorie.currentLabel() != "normal") return;
  cntUWin_ = 0;
  playSound(*this, S::SOUND_BUBBLELOOP);
  zorie.gotoAndStop("bubbleAnim");
  part<Clip>(*this, "starAnim").gotoAndPlay(2);
}

void YouWin_Lumora::bubbleAnimDone() { part<Clip>(*this, "zorie").gotoAndStop("laugh"); }

void YouWin_Lumora::onPress(const Event& e) {
  const std::string control = controlOf(e, *this, {"BtnPlayAgain", "BtnMoreGame"});
  // BtnMoreGame has no branch of its own and only gets the selection sound; a press elsewhere
  // returns silently.
  if (control == "BtnPlayAgain") {
    // The root is looked up before the screen is shut down and may be null, in which case no menu
    // is made.
    Lumora* game = root();
    remove();
    sharedState(*this).starFlag = false;
    if (game != nullptr) game->createWelcome();
  } else if (control.empty()) {
    return;
  }
  playSound(*this, S::SOUND_SELECTION);
}

void YouWin_Lumora::remove() {
  sharedState(*this).starFlag = false;
  part<Clip>(*this, "starAnim").gotoAndStop(1);
  part<Clip>(*this, "zorie").gotoAndStop(1);
  // Includes sounds started outside this class's methods, such as the laugh from the burst's frame
  // action.
  for (int id : {S::SOUND_LAUGH, S::SOUND_BUBBLELOOP, S::SOUND_STARSOUND1, S::SOUND_STARSOUND2,
                 S::SOUND_STARSOUND3}) {
    stopSound(*this, id);
  }
  stopListening(EventType::PointerDown);
  stopListening(EventType::EnterFrame);
}

// The lose screen.

void YouLose_Lumora::init() {
  listen(EventType::PointerDown, [this](const Event& e) { onPress(e); });
  listen(EventType::EnterFrame, [this](const Event&) { onTick(); });
  runtime().device().setPointerVisible(true);
  updateScore();
  sharedState(*this).currentLevel = 1;
}

void YouLose_Lumora::updateScore() {
  const SharedState& s = sharedState(*this);
  // Unlike the win screen, this adds scoreGame to the three chapter totals.
  scores_ = static_cast<long long>(s.totalScore1 + s.totalScore2 + s.totalScore3 + s.scoreGame);
  showScore(*this, scores_);
}

void YouLose_Lumora::onTick() {
  ++ctnULose_;
  auto& zorie = part<Clip>(*this, "zorie");
  // As on the win screen, a missed tick 30 means no burst.
  if (ctnULose_ != kCelebrationTick || zorie.currentLabel() != "normal") return;
  ctnULose_ = 0;
  zorie.gotoAndStop("brustBalloon");
}

void YouLose_Lumora::brustBalloonDone() {
  // Reached from the burst's end frame, so the sobbing pose and its sound wait for the balloon
  // animation.
  part<Clip>(*this, "zorie").gotoAndStop("sobbing");
  playSound(*this, S::SOUND_TENSED);
}

void YouLose_Lumora::onPress(const Event& e) {
  if (controlOf(e, *this, {"BtnPlayAgain"}).empty()) return;
  if (Lumora* game = root()) game->createWelcome();
  playSound(*this, S::SOUND_SELECTION);
  remove();
}

void YouLose_Lumora::remove() {
  // A later init() counts its full thirty ticks again.
  ctnULose_ = 0;
  part<Clip>(*this, "zorie").gotoAndStop(1);
  stopSound(*this, S::SOUND_TENSED);
  stopSound(*this, S::SOUND_BALLOONBLAST);
  stopListening(EventType::PointerDown);
  stopListening(EventType::EnterFrame);
}

}  // namespace lumora
