#include "story_bench.h"

#include "platform/exact_fit.h"
#include "platform/picture_compare.h"

namespace lumora::bench {

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

void StoryBench::TestBody() {
  startApp(route_);
  showOnScreen();
  startTheGame();
  ASSERT_FALSE(HasFatalFailure());
  playStory(route_);
  ASSERT_FALSE(HasFatalFailure());
  drawPicture();  // the win screen's last
}

void StoryBench::send(test::Player::Act act, const std::function<void()>& event) {
  drawPicture();  // what the last act changed, before anything else happens
  const auto start = Clock::now();
  event();
  actMs_ = millisecondsSince(start);
  actWasTick_ = act == test::Player::Act::Tick;
  if (changePending_) {
    changeMs_ += actMs_;  // the new scene has not been drawn yet
  } else if (actWasTick_) {
    figures_.tickMs.push_back(actMs_);
  }
  // The sound of the tick's 40 ms, decoded and mixed outside every timing: on a phone the
  // mixer has a thread of its own.
  if (actWasTick_) screen_.playSound(1.0 / Runtime::kTicksPerSecond);
}

void StoryBench::sceneChanged() {
  const std::string now = sceneName();
  if (!sceneSeen_) {
    sceneSeen_ = true;
    lastScene_ = now;
    return;
  }
  if (!changePending_) {
    if (actWasTick_) figures_.tickMs.pop_back();  // the tick belongs to the change
    changePending_ = true;
    changeMs_ = actMs_;
    change_ = "story " + std::to_string(figures_.stories + 1) + ", " + lastScene_;
  }
  change_ += " to " + now;
  lastScene_ = now;
}

void StoryBench::drawPicture() {
  const auto start = Clock::now();
  if (!screen_.drawToCompletion()) return;
  const double ms = millisecondsSince(start);
  if (compare_) compareWithWhole();
  if (!changePending_) {
    figures_.frameMs.push_back(ms);
    return;
  }
  figures_.noteRoomChange(changeMs_ + ms, change_);
  changePending_ = false;
}

// The screen as the kept picture left it against the whole drawn anew the plain way (which it
// then shows).
void StoryBench::compareWithWhole() {
  const Stage& stage = game().runtime.stage();
  const ScreenSize size = screen_.loop().drawableSize();
  const ExactFit fit{stage.visibleRect(), static_cast<double>(size.width),
                     static_cast<double>(size.height)};
  const PictureDifference d =
      screenAgainstWhole(painter_->canvas(), stage, fit.toScreen(), screen_.loop().clearColor());
  figures_.noteDifference(d, "story " + std::to_string(figures_.stories + 1) + ", " + lastScene_);
}

// The level shown, or the symbol of the screen on top.
std::string StoryBench::sceneName() {
  if (room() != nullptr) return "level " + std::to_string(state().currentLevel);
  if (game_->root == nullptr || root().numChildren() == 0) return "nothing";
  const auto* screen = dynamic_cast<const Clip*>(game().top());
  return screen != nullptr ? screen->symbolName() : "a screen";
}

}  // namespace lumora::bench
