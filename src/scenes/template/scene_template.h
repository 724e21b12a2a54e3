// The common shape of every room: a level object that turns presses into pick-ups, drops and
// taps, shows Zorie's wishes and her mood, runs the clock and the progress bar, plays effects by
// name and ends with the chapter score panel or a hand-over.
//
// A room is this class with its own LevelConstants and its cases at the hooks below; its story
// lives in its own class. The template fixes the order of the frame tick and of a press:
// - tick: score text; paused → park the hand, stop; pause button frame 1; panel up → stop; hand
//   cursor; mood sounds; first wish; armed wait; press catcher; clock; celebration; smooth fill;
//   bubble delay; mood clock. A time-out ends the tick where it happens.
// - press: buttons by name; nothing while a flight runs; Zorie's drop; an item's drop; a wrong
//   drop; the room's pick-up and tap cases.
// A flight ends as the kind it started as: a return flight never counts as the coin's.
// A placed child that the template needs and the art lacks is an error (std::logic_error).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/clip.h"
#include "display/held.h"
#include "display/tween.h"
#include "scenes/template/level_constants.h"
#include "scenes/template/mood_ladder.h"
#include "shell/step.h"

namespace lumora {

class SoundController_Lumora;
class TextField;

// NOLINTBEGIN(readability-identifier-naming): the names the rooms and their animations use
class SceneTemplate : public Step_Lumora {
 public:
  // Runs setScreen(): the set-up that needs no tweens. A room's own set-up follows in its
  // constructor.
  SceneTemplate(const Init& init, LevelConstants constants);

  [[nodiscard]] const LevelConstants& constants() const { return c_; }

  // The level object interface.
  void init() override;
  void onDown(const Event& e) override;
  void onUp(const Event& /*e*/) override {}
  void onMove(const Event& e) override;
  void onOut(const Event& e) override;
  void onEnter(const Event& e) override;

  // Carrying.
  void setScreen();
  virtual void checkAct();
  virtual void onBabyClick();
  void attachDragObject();
  void setTweenValue();
  void removeDragObject();
  void attachHand();
  void hand1Position(const std::string& label);
  void hideMouse() {}  // the system pointer is never hidden in a room
  void showMouse();
  // Lifts the pressed Zorie symbol when it is the live one and the wish asks for her to be
  // moved: her copy follows the pointer and `dropPlace` takes presses.
  bool liftZorie(const std::string& pressed, const std::string& dropPlace,
                 const std::string& hintLabel);
  // Carries a room's fixed copy: it follows the pointer, its registration point on it, and
  // takes no presses until it is dropped.
  void carry(DisplayObject& copy) { follow(copy); }

  // Wishes and mood.
  void requestWish(const std::string& wish, std::optional<Point> at = std::nullopt,
                   bool mirrored = false);
  void actHintH();
  void ZorieReaction();
  void stopZorieLoopSounds();
  void moodJump();
  void stopMoodClock();
  void armWait();
  // The waiting clock as a shake hint: it runs, and instead of stepping Zorie's mood it calls
  // shakeEffect() every mood step.
  void setShakeFunction();
  // Stops the shake hint's clock (a jitter under way is the room's to end).
  void stopShakeHint();

  // Clock, bar, effects, panel.
  void getGameTime(int seconds);
  void updateScoreBar();
  // The template's steps of a right action made by a tap: the bubble back at its frame 1, the
  // mood clock stopped, the score and the bar, the hint hand blanked.
  void meetWish();
  void moveBar(int frames);
  void countDown1();
  void playEffects(const std::string& name);
  void showLevelUp();
  void calculateStar();
  // A room may add to a way out (what it hands on before and after); the template's steps run
  // in its call of this one.
  virtual void gameOver(int n);
  // Leaves for another room of the chapter: the clock, the bar and the score go with Zorie in
  // the shared state, every effect stops, and the root builds level `level`.
  void handOver(int level);
  // The closing laugh of a chapter, on the Zorie clip `zorie`: the celebration that brings up the
  // chapter score panel. The pause button is dead from here, so that the panel comes whatever
  // the player presses.
  void startClosingLaugh(const std::string& zorie);
  [[nodiscard]] bool closingLaughShown(const std::string& zorie) const;
  // The closing celebration end of a room with a chapter score panel.
  void endChapter();
  // The mid-level star panel: praise, stars and a Next that flies a coin; the room goes on.
  void callTaskUp(const std::string& praise);

  // A placed child by name (nearest descendant); throws when the art lacks it.
  [[nodiscard]] DisplayObject& part(const std::string& name) const;
  [[nodiscard]] Clip& clip(const std::string& name) const;
  [[nodiscard]] SoundController_Lumora* sound() const;

  // Fields of carrying.
  Held<DisplayObject> dragObject;
  Held<DisplayObject> targetObject;
  std::string str;
  bool canPick = true;
  bool showHand = true;
  Held<Clip> currentZorie;
  bool isOnBtn = false;
  std::shared_ptr<Tween> t1;
  std::shared_ptr<Tween> t2;

  // Fields of wishes and mood.
  std::string nextActionH;
  bool showBubbleH = false;
  int bubbleCntH = 0;
  bool isWaitingH = true;
  int waitingTimeH = 0;
  int orderWait = 0;
  bool canShow = false;
  bool isCan = false;
  int loopCntH = 0;
  bool isHappy = false;
  int happyCnt = 0;
  bool isSpecExp = false;  // the waiting clock drives the shake hint

  // Fields of the clock, the score, the bar and the panel.
  int levelTime = 0;
  int tempTime = 0;
  int gameScore = 0;
  bool isFirstScore = false;
  int bonusScore = 0;
  bool babyHappy = false;
  bool barFilling = false;
  int happyCount = 0;
  int timeCounter1 = 0;
  bool endGame = false;
  bool endFlag = false;
  bool levelPop = false;
  bool isClick = false;
  bool isTaskUp = false;  // the mid-level star panel is up and its coin has not landed

 protected:
  // Where in the frame tick a room adds its own steps (its hook runs after the named step).
  enum class TickPoint : std::uint8_t {
    HandCursor,
    FirstWish,
    ArmedWait,
    Clock,
    Celebration,
    End,
  };

  // Hooks: a room's own cases. Each does nothing (or the home level's rule) in the template.
  // Pick-up sources and tap cases of a press with nothing carried; true when one matched.
  virtual bool pressCase(const std::string& name);
  virtual void actProp() {}
  virtual void onReturned() {}  // the end of a return flight, before the copy is dropped
  virtual void beforeReceived(const Receiver& /*r*/) {}  // an item's drop matched: first steps
  virtual void onReceived(const Receiver& /*r*/) {}      // after an item's drop matched
  virtual void onZoriePlaced(const ZorieDrop& /*d*/) {}  // requests the next wish
  virtual void decideFirstAction() {}
  virtual void onWishSettled(const std::string& /*wish*/) {}
  virtual void armedWaitDone() {}
  virtual void shakeEffect() {}  // the shake hint's turn: jitter a button
  // The mood clock's step from Zorie's label: the template's ladder, unless a room's own poses
  // have moods of their own.
  [[nodiscard]] virtual MoodMove moodStepFor(const std::string& label) const {
    return moodStep(label);
  }
  // Tests the room's celebration ends in their order; true when one held and ran.
  virtual bool celebrationEnded() { return false; }
  virtual void afterCoinFlight() { gameOver(1); }
  virtual void afterTaskUp() {}  // the room's continuation after the mid-level star panel
  virtual bool clockHeld() const { return false; }
  virtual void pausePressed();
  virtual void tickHook(TickPoint /*point*/) {}
  virtual void beforeReplay() {}  // the panel's Replay, just before the room is built afresh
  // The bar frames of the right action being scored: the first step for the first, then the later.
  [[nodiscard]] virtual int barStep() const;

 private:
  enum class Flight : std::uint8_t { None, Return, Coin, TaskCoin };

  void startFlight(DisplayObject& target, Point from, Point to, Flight kind);
  void onMotionFinish();
  void endReturnFlight();
  void endCoinFlight();
  void flyCoin(Flight kind);
  // The coin has landed: the star bursts where it landed, the coin is put away and the corner
  // shows the count of finished panels.
  void landCoin();
  void taskNextPressed();
  void endTaskCoinFlight();
  [[nodiscard]] bool flightRunning() const { return t1 && t1->isPlaying(); }
  [[nodiscard]] bool pointerWithin(const std::string& place) const;
  [[nodiscard]] Point pointer() const;
  [[nodiscard]] bool bubbleAtCanAct() const;
  void pressButton(const std::string& name);
  [[nodiscard]] bool panelButtonsLive() const;
  void nextPressed();
  void follow(DisplayObject& copy);
  void applyMood(const MoodMove& m);
  void setText(const std::string& field, const std::string& text) const;

  // Steps of the tick.
  void stepFirstWish();
  void stepArmedWait();
  void stepPressCatcher();
  bool stepClock();  // false when the clock ran out and the level ended
  void stepCelebration();
  void stepSmoothFill();
  void stepBubble();
  void timeOut();

  LevelConstants c_;
  Flight flight_ = Flight::None;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace lumora
