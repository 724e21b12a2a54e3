// Level 7, the designer's atelier: the first and the last room of the fashion branch, built twice
// in a story. The shared flag that the branch is done says which visit this is:
// - the first (from the hall's fashion door): the designer asks which dress; Zorie wants to turn
//   to the wardrobe, is carried there and searches it from behind, says what she wants; she wants
//   to face front again and is carried back; the designer talks of measuring, the card goes up,
//   he wants to come to her, is carried there and measures her height and her arms; the numbers
//   go up on the card, she claps and wants the rack of cloth, whose tap opens the dress colours
//   (level 8). Four right actions; the clock runs throughout.
// - the second (once she is dressed): he admires her, she says sure, he wants to come to her and
//   is carried there for a selfie; his phone's screen zooms up and its shutter pulses until it is
//   tapped; the flash, the pose ends, the clock stops, she laughs and the hall takes over again.
//   Two right actions; Zorie shows no wish and no mood.
//
// Zorie and the designer each have a wish bubble and a mood clock. A carried copy is dropped only
// in the bounding box of the place its wish names; a press anywhere else leaves it on the finger,
// with no flight back, no penalty and no sound.
//
// The room is the fashion room frame with the atelier's cases at the template's hooks; its
// animations call the callbacks below through the frame-action table (designer_room_actions.cpp).
#pragma once

#include <span>
#include <string>

#include "display/held.h"
#include "scenes/fashion/fashion_room.h"
#include "scenes/template/glow_pulse.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step7_Lumora final : public FashionRoom {
 public:
  static constexpr const char* kSymbol = "Step7_Lumora";

  explicit Step7_Lumora(const Init& init);

  void init() override;

  [[nodiscard]] bool secondVisit() const { return secondVisit_; }

  // Called by the first visit's animations.
  void whichDressDone();
  void hereThereAnimDone();
  void searchingAnimPreDone();
  void searchingAnimDone();
  void wantTalkDone();
  void okDesSayDone();
  void measurTalkDone();
  void measurmentDone();
  void measurment1Done();
  // Called by the second visit's animations.
  void lookAwsomeDone();
  void okSayDone();
  void selfiePosePause();
  void selfieFrameUp();
  void flashMobileDone();
  void selfieFrameDone();
  void selfiePoseDone();
  // The designer's bubble at rest starts his mood clock.
  void actHintD();

  // One tick of the designer's mood clock.
  void DesignerReaction();

  // The designer's wish and mood, beside Zorie's.
  Held<Clip> currentDes;
  std::string nextActionD;
  bool showBubbleD = false;
  int bubbleCntD = 0;
  bool isWaitingD = true;  // his mood clock is stopped
  int waitingTimeD = 0;

  // The room's clock stop: from the end of the selfie pose.
  bool isTimeStop7 = false;

  // The shutter's pulse, on every cycle and silent; isGlow1 offers the shutter to it.
  GlowPulse pulse{GlowPulseStyle{.everyCycle = true, .sounds = false, .grantsPick = false}};
  bool isGlow1 = false;

 protected:
  bool pressCase(const std::string& name) override;
  void checkAct() override;
  void onBabyClick() override;
  void decideFirstAction() override;
  void onWishSettled(const std::string& wish) override;
  bool celebrationEnded() override;
  [[nodiscard]] bool clockHeld() const override { return isTimeStop7; }
  void tickHook(TickPoint point) override;
  [[nodiscard]] MoodMove moodStepFor(const std::string& label) const override;

 private:
  bool liftDesigner();
  void dropDesigner();
  void dropZorie(const std::string& place, const std::string& nextView);
  bool tapRack();
  bool tapShutter();
  void requestDesignerWish(const std::string& wish);
  void stepDesignerBubble();
  [[nodiscard]] bool wishRests(const char* wish) const;
  [[nodiscard]] bool designerWishRests() const;

  bool secondVisit_;
};
// NOLINTEND(readability-identifier-naming)

// The room's class, its wish bubbles and its animations' frame actions.
void registerDesignerRoom(Library& library);
void registerDesignerRoomActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step7_Lumora>> designerRoomFrameActions();

}  // namespace lumora
