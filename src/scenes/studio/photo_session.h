// Level 14, the photo shoot that ends the third chapter. Zorie stands in the studio with the
// prop she was given; the player changes the backdrop behind her (offered with a pulse), turns
// the camera between landscape and portrait, and presses the shutter: she strikes her prop's
// pose, the scene is cut into a photo with the caption and the date, and the photo develops in
// the next of three slots on the board. After every third photo the slots are used again from
// the first; from the end of the first set of three, finish ends the chapter (her cheer, then
// the chapter score panel) and back returns to the studio's set-up to change the prop.
//
// The clock counts up from the chapter's seconds and never ends the game; nothing here can be
// done wrong. The first score of a visit moves the bar 7 frames at once, every later one starts
// a smooth fill of 12 frames, unless one is running.
//
// Guarantees:
// - From a pose's photo frame until its print has developed the room holds the game paused. The
//   pause screen holds it too: the game stays paused while either holds, so a print that
//   develops behind the pause screen does not restart the clock, and a resume does not end the
//   photo's hold.
// - The caption is in every photo and never on the screen: it is put in place and taken away
//   within the capture, between two drawings of the room.
// - A photo that a newer one in its slot wholly covers is let go; what the slot shows is the same.
//
// The room is the scene template with the shoot's cases at its hooks; its animations call the
// callbacks below through the frame-action table (photo_session_actions.cpp).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "display/device.h"
#include "display/leaves.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/glow_pulse.h"
#include "scenes/template/scene_template.h"

namespace lumora {

class Library;

struct StudioProp;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step14_Lumora final : public SceneTemplate {
 public:
  static constexpr const char* kSymbol = "Step14_Lumora";
  static constexpr int kSlots = 3;

  explicit Step14_Lumora(const Init& init);

  void onEnter(const Event& e) override;
  void gameOver(int n) override;

  // Called by the pose symbols and by a slot's developing print.
  void poseAnimDone();
  void photoSaved();
  void poseAnimNormalDone();

  // The camera's controls on (alpha 1) or off (alpha 0.5); finish and back too once offered.
  void enabledButton();
  void disabledButton();
  // Hides the controls and the slots for the capture, and shows them again.
  void setPera();
  void resetPera();
  // The studio's scoring: 7 bar frames at once for the visit's first, a smooth fill after.
  void updateScoreBar();

  [[nodiscard]] const StudioProp& prop() const { return *prop_; }
  [[nodiscard]] bool photoHeld() const { return photoHold_; }
  [[nodiscard]] bool holdsItselfPaused() const override { return photoHold_; }
  // The photos a slot holds now, oldest first.
  [[nodiscard]] std::vector<const Bitmap*> photosIn(int slot) const;
  [[nodiscard]] const std::shared_ptr<BitmapData>& latestPhoto() const { return jData; }
  // The still that the screen shows while a print develops (null while none is shown).
  [[nodiscard]] const Bitmap* stillShown() const { return bmpHolder.get(); }

  // Fields of the session.
  bool isFirstBg = false;
  bool isBgScore = false;
  bool isVertical = false;
  bool isHorizonatal = false;
  bool isFlipCamera = false;
  int saveCnt = 0;
  GlowPulse pulse{GlowPulseStyle{.everyCycle = true, .sounds = true, .grantsPick = false}};
  bool isBgGlow = false;
  bool isGlow1 = false;
  bool isGlow2 = false;
  bool isGlow3 = false;

  // Fields of the capture.
  std::shared_ptr<BitmapData> bmpData2;  // frozen frame A: the scene with the caption
  std::shared_ptr<BitmapData> bmpData3;  // frozen frame B: the scene without it
  std::shared_ptr<Bitmap> bmpHolder;     // the frozen frame on show
  std::shared_ptr<BitmapData> jData;     // the latest photo
  std::shared_ptr<Bitmap> bmpHolder1;    // and what shows it in its slot
  bool isFirstClkd = false;
  bool isSecondClkd = false;
  bool isThirdClkd = false;
  bool isFinish = false;
  std::string dateText;

 protected:
  bool pressCase(const std::string& name) override;
  void decideFirstAction() override;
  bool celebrationEnded() override;
  void tickHook(TickPoint point) override;
  void beforeReplay() override;
  void pausePressed() override;

 private:
  void pressBackdrop();
  void pressFlip();
  void pressShutter();
  void pressFinish();
  void pressBack();
  void setControl(const char* name, bool on);
  void getImage();
  void putInSlot(int slot);
  void holdForPhoto();
  void releasePhotoHold();
  [[nodiscard]] bool* slotFlag(int slot);
  [[nodiscard]] Container& slotHolder(int slot) const;

  const StudioProp* prop_;
  bool photoHold_ = false;  // a photo holds the game paused until its print has developed
  bool bubbleLoopStarted_ = false;
};
// NOLINTEND(readability-identifier-naming)

// The date stamp's text: "Wednesday, Sep 30, 2026".
[[nodiscard]] std::string photoDateText(const LocalDate& date);

// The room's class, its animations' frame actions and the print's paper, which lies as the camera
// was held when it first shows.
void registerPhotoSession(Library& library);
void registerPhotoSessionActions(Library& library);
[[nodiscard]] std::span<const FrameActionRow<Step14_Lumora>> photoSessionFrameActions();

}  // namespace lumora
