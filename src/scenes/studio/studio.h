// Level 13, the photo studio, the first room of the third chapter: the set is made ready before
// the photos are taken. On a first visit the photographer walks in and talks; the player switches
// on the three lamps, opens the props box, gives Zorie one of nine props, closes the box and taps
// the camera that has risen, which hands the chapter on to the photo shoot (level 14). On a
// re-visit (the photo shoot's Back, a prop still in Zorie's hands) the box is offered at once so
// that the prop may be changed, in front of the backdrop that the shoot left; then as before.
//
// The clock counts up and ends nothing; no wish bubble, no mood, no fly-back, no score panel. While
// the props menu waits, the waiting clock jitters one of its offered buttons (the shake hint). The
// first scored action of a visit moves the bar 7 frames at once; every later one starts a fill of
// 12 frames over 36 ticks, unless one is running.
//
// The room is the scene template with the studio's cases at its hooks; the props are one table
// (studio_props.h); its animations call the callbacks below through the frame-action table
// (studio_actions.cpp).
#pragma once

#include <span>
#include <string>

#include "display/held.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/scene_template.h"
#include "scenes/template/shake_hint.h"
#include "shell/end_screens.h"

namespace lumora {

class Library;
struct StudioProp;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
// Zorie's bursts of the end screens end here too when they play two holders below the room
// (BurstHolder): the soap bubbles' and the heart balloon's ends are those of her plays.
class Step13_Lumora final : public SceneTemplate, public BurstHolder {
 public:
  static constexpr const char* kSymbol = "Step13_Lumora";

  explicit Step13_Lumora(const Init& init);

  void init() override;
  void onDown(const Event& e) override;

  // The photographer's visit.
  void unckelTalkMidDone();
  void talkUnckleDone();
  void unckelTalkDone();
  // The props menu opened and closed; the camera risen.
  void propsAnimDone();
  void propsMidAnimDone();
  void midUpCamDone();

  // The end of a prop's play: she keeps the prop in its resting pose and the hint waits again.
  void propPlayDone(const StudioProp& prop);
  void pompomAnimDone();
  void vallienAnimDone();
  void baloonAnimDone() override;
  void hatAnimDone();
  void umbrellaAnimDone();
  void frameAnimDone();
  void dollAnimDone();
  void wheelAnimDone();
  void bubbleBrustAnimDone() override;
  // A holding play rests on its pose frame: the room counts the hold.
  void startPoseHold() { isCommonPose = true; }

  // Clears the nine prop flags and offers every button again but the one pressed last.
  void resetMenu();
  // Stops the shake hint's clock and a button's jitter (back at its place).
  void resetShakeFunction();

  // The score of a right action and the bar's move by the studio's rule.
  void scoreStep();

  // Lamps switched on in this visit.
  bool isLamp1 = false;
  bool isLamp2 = false;
  bool isLamp3 = false;
  bool isPropsClose = false;  // the box has been closed once in this visit
  std::string nextActionH1;   // "boxOpen1": the box may be opened again, unscored
  // Each prop has scored in this visit.
  bool isPopmScore = false;
  bool isValScore = false;
  bool isBalScore = false;
  bool isHatScore = false;
  bool isUmbrelaScore = false;
  bool isFrameScore = false;
  bool isDollScore = false;
  bool isWheelScore = false;
  bool isBubbleScore = false;
  Held<Clip> mcProp;          // the prop button pressed last
  int propsCnt = 0;           // passes of a play, or ticks of a pose hold
  bool isCommonPose = false;  // a pose hold is counting
  Jitter buttonJitter;        // the shake hint's jitter of one offered button

 protected:
  bool pressCase(const std::string& name) override;
  void onBabyClick() override;
  void decideFirstAction() override;
  void shakeEffect() override;
  void armedWaitDone() override;  // the soap bubbles' delay has run: she pops them
  void tickHook(TickPoint point) override;
  void pausePressed() override;
  [[nodiscard]] int barStep() const override;

 private:
  void pressLamp(int lamp);
  void allLampsOn();
  void pressBox();
  void openMenu();
  void closeMenu();
  void boxBusy();
  void pressCamera();
  void pickUp(Clip& button);
  void tapBubbles();
  void give(const StudioProp& prop);
  void showCloseHint();
  void countPoseHold();
  [[nodiscard]] bool menuOpen() const;
  [[nodiscard]] Clip* menuButton(const std::string& name) const;

  bool carriedAtPress_ = false;     // the press under way began with a prop on the pointer
  bool bubbleLoopPending_ = false;  // a re-visit with the bubbles: their loop starts on tick 1
};
// NOLINTEND(readability-identifier-naming)

// The room's class and its animations' frame actions, with the prop buttons' and the backdrop's own
// frame actions.
void registerStudio(Library& library);
void registerStudioActions(Library& library);  // the frame actions alone (studio_actions.cpp)
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step13_Lumora>> studioFrameActions();

}  // namespace lumora
