// Level 12, the dressing: the last room of the fashion branch. Zorie stands on the fitting step
// with six new garments around her, and the player dresses her in three phases: first the top,
// the pants and the shoes in any order, then the jacket, then the muffler and the necklace in
// either order. A tap on a garment lifts it onto the finger; a tap within the place where it
// belongs on her (her body, her legs or her feet) puts it on. Each garment put on scores, changes
// what she wears from then on and brings a right reaction drawn at random; a garment dropped
// anywhere else, or offered before its phase, flies back to where it lay and brings a wrong
// reaction, at no other cost. The garments of the open phase pulse, silently, on every cycle.
//
// When the reaction to the sixth garment has ended the clock stops and she laughs for 20 ticks;
// then the star panel praises her with a "wow" if the make-up branch is still to come, and the
// designer's second visit (level 7) follows with the branch marked done.
//
// Guarantees: Zorie and every part of her take no presses, so a press on her reaches what lies
// beneath; a phase opens only when the reaction to the last garment of the phase before has
// ended; a garment is put on once; a miss costs neither points, bar nor mood; a room that has
// been handed over runs none of its continuation.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "scenes/fashion/fashion_room.h"
#include "scenes/template/glow_pulse.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step12_Lumora final : public FashionRoom {
 public:
  static constexpr const char* kSymbol = "Step12_Lumora";
  static constexpr int kGarments = 6;

  explicit Step12_Lumora(const Init& init);

  // Called by the reaction animations.
  void rightReactionDone();
  void wrongReactionDone();
  // The stop of every spoken reaction and of the clapping; the clap count starts again.
  void allRightSayStop();

  // The phase-1 and phase-3 garments not yet on.
  std::vector<std::string> dressStuffArray;
  std::vector<std::string> dressStuffArray1;
  int rightCnt = 0;   // phase-1 garments on
  int rightCnt2 = 0;  // phase-3 garments on
  bool isPant = false;
  bool isJacketTween = false;  // phase 2 is open: the jacket is right
  bool isStuffTween = false;   // phase 3 is open: the muffler and the necklace are right

  // The pulse of the open phase: every cycle, silent, leaving pick-ups alone.
  GlowPulse pulse{GlowPulseStyle{.everyCycle = true, .sounds = false, .grantsPick = false}};
  bool isGlow1 = false;  // the pulse covers the phase-1 garments not yet on
  bool isGlowJacket = false;
  bool isGlow2 = false;  // the pulse covers the phase-3 garments not yet on

  // The idle pose and the reaction pools, each with its working copy.
  std::vector<std::string> watingArray;
  std::vector<std::string> reactionArr;
  std::vector<std::string> reactionArrDup;
  std::vector<std::string> wrngReactionArr;
  std::vector<std::string> wrngReactionArrDup;
  int ctnClap = 0;  // passes of the clapping through its counting frame

  bool isTimeStop12 = false;

 protected:
  bool pressCase(const std::string& name) override;
  void actProp() override;
  void onBabyClick() override;
  void onReturned() override;
  void decideFirstAction() override;
  bool celebrationEnded() override;
  void afterTaskUp() override { jumpToDesigner(); }
  [[nodiscard]] bool clockHeld() const override { return isTimeStop12; }
  void tickHook(TickPoint point) override;
  [[nodiscard]] MoodMove moodStepFor(const std::string& label) const override;

 private:
  // Phases.
  void activatedStuff();
  void deActivatedStuff();
  void activatedStuff1();
  void deActivatedStuff1();
  void offer(const std::vector<std::string>& garments, bool& groupGlows);
  void withdraw(const std::vector<std::string>& garments, bool& groupGlows);
  void startIdleClock();
  [[nodiscard]] bool inOpenPhase(const std::string& garment) const;

  // Dressing.
  void putOn(const std::string& garment);
  void wearLook(const std::string& garment);
  void rightObjectTalkngDone();
  void wrongObjectTalkngDone();
  std::string draw(std::vector<std::string>& working, const std::vector<std::string>& pool);

  // The end.
  void dressed();
  void jumpToDesigner();

  void stepPulse();
  // Which garments the pulse lights this tick, by the order of kGarmentNames.
  std::array<bool, kGarments> lit_{};
};
// NOLINTEND(readability-identifier-naming)

// The room's class and its reactions' frame actions.
void registerDressing(Library& library);
void registerDressingActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step12_Lumora>> dressingFrameActions();

}  // namespace lumora
