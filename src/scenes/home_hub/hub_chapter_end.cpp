// The end of the second chapter, when Zorie is back from both branches: her closing words, her
// laugh and the score panel; what the panel's Next and Replay hand on; and the hall's time-out.
// The clock keeps counting through the words and the laugh and may still run out there.
#include "scenes/home_hub/hub.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kHubLevel = 2;
// The studio's set-up, which the studio's card builds; its card is the one after it.
constexpr int kStudioLevel = 13;

}  // namespace

void Step2_Lumora::mReadyTalkDone() {
  auto& bar = clip("gameBar");
  bar.gotoAndStop(bar.totalFrames());
  stopMoodClock();
  hand1Position("blank");
  startClosingLaugh("zorie");
}

bool Step2_Lumora::celebrationEnded() {
  if (!closingLaughShown("zorie")) return false;
  endChapter();
  state().scoreGame = 0;  // the chapter's score is in its total now
  return true;
}

void Step2_Lumora::gameOver(int n) {
  if (root() == nullptr) {
    SceneTemplate::gameOver(n);  // handed over already: nothing to hand on
    return;
  }
  SharedState& s = state();
  if (n == 0) {
    s.scoreGame = 0;  // the total takes the running score; the lose screen adds this too
    SceneTemplate::gameOver(0);
    return;
  }
  // The root raises the level to show the studio's card (its page 14); the card's Start then
  // builds the studio's set-up.
  s.currentLevel = kStudioLevel;
  SceneTemplate::gameOver(1);
  s.currentLevel = kStudioLevel;
}

// The chapter again from the first visit: both branches undone and Zorie's look as it was. The
// chapter's total is cleared too: a replay that runs out of time in a room behind the doors leaves
// the total alone and hands on the running score, and the lose screen must not count the chapter
// twice.
void Step2_Lumora::beforeReplay() {
  SharedState& s = state();
  s.isMakeUpScreen = false;
  s.isFashionScreen = false;
  s.resetLook();
  s.isHairStylist = false;
  s.isUserStylist = false;
  s.totalScore2 = 0;
  s.currentLevel = kHubLevel;
}

}  // namespace lumora
