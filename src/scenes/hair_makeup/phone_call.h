// Level 5, the waiting corner between the hair room and the make-up room. Zorie looks about her
// and wants her phone; given it, she talks, waits, is shocked at what she hears and asks for
// help; then she wants the make-up box, and a tap on it opens the make-up room with the
// chapter's clock, bar and score. Two wishes, two right actions; her mood worsens while either
// waits. The clock goes on from the room before and never stops here.
//
// The room is the scene template with the corner's cases at its hooks; Zorie's animations call
// the callbacks below through the frame-action table (phone_call_actions.cpp).
#pragma once

#include <span>

#include "scenes/template/frame_actions.h"
#include "scenes/template/scene_template.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step5_Lumora final : public SceneTemplate {
 public:
  static constexpr const char* kSymbol = "Step5_Lumora";

  explicit Step5_Lumora(const Init& init);

  // Called by Zorie's animations.
  void herethereDone();
  void talkOnMobileDone();
  void waitingAnimDone();
  void shockAnimDone();
  void canUHelpDone();

  // Silences Zorie's mood sounds, also those that the end of a level lets sound on.
  void allSoundStop();

 protected:
  bool pressCase(const std::string& name) override;
  void actProp() override;
  void onReturned() override;
  void beforeReceived(const Receiver& r) override;
  void onReceived(const Receiver& r) override;
  void decideFirstAction() override;
  void onWishSettled(const std::string& wish) override;

 private:
  bool openMakeupBox();
  [[nodiscard]] bool wishRests(const char* wish) const;
};
// NOLINTEND(readability-identifier-naming)

// The room's class, its wish bubble and its animations' frame actions.
void registerPhoneCall(Library& library);
void registerPhoneCallActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step5_Lumora>> phoneCallFrameActions();

}  // namespace lumora
