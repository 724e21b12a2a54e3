// Level 1, the first chapter: Zorie at home. She wants the sofa, the TV switched on and turned on
// with the remote; a frog cartoon plays, a bunny comes out and she greets it; the bunny gets the
// ball and she claps; then the TV off and switched off, the floor, the ball for herself; the phone
// rings, the photographer calls, she cheers and laughs, and the chapter score panel comes up.
// Nine wishes, nine right actions, 180 seconds.
//
// The room is the scene template with home's cases at its hooks; its animations call the
// callbacks below through the frame-action table (home_actions.cpp).
#pragma once

#include <span>

#include "scenes/template/frame_actions.h"
#include "scenes/template/scene_template.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step1_Lumora final : public SceneTemplate {
 public:
  static constexpr const char* kSymbol = "Step1_Lumora";

  explicit Step1_Lumora(const Init& init);

  // Called by the room's animations.
  void startTvAnimDone();
  void comeOutSideDone();
  void hiBunnyDone();
  void rabBallLoopDone();
  void playWithBallDone();
  void lookAtMobileDone();
  void talkMobileDone();
  void hurraySayDone();
  void itsTimeDone();

 protected:
  bool pressCase(const std::string& name) override;
  void actProp() override;
  void onReturned() override;
  void beforeReceived(const Receiver& r) override;
  void onReceived(const Receiver& r) override;
  void onZoriePlaced(const ZorieDrop& d) override;
  void decideFirstAction() override;
  void onWishSettled(const std::string& wish) override;
  void armedWaitDone() override;
  bool celebrationEnded() override;

 private:
  void pressSwitch();
  [[nodiscard]] bool remoteWished() const;
  void showTaking(const std::string& source, bool takesPresses);
};
// NOLINTEND(readability-identifier-naming)

// The room's class and its animations' frame actions.
void registerHome(Library& library);
void registerHomeActions(Library& library);  // the frame actions alone (home_actions.cpp)
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step1_Lumora>> homeFrameActions();

}  // namespace lumora
