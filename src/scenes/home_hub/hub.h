// Level 2, the hall of the second chapter: a make-up door, a fashion door, and Zorie between
// them. A new hall is built at every entry, and the shared route flags tell it which visit this is:
// - the first: the photographer calls, the designer comes in and asks to be tapped, and both
//   doors are offered;
// - back from one branch: the other door is offered;
// - back from both: Zorie's closing words, her laugh and the chapter score panel.
// An offered door is tapped, Zorie asks to be carried to it and walks through. Behind the
// make-up door the player chooses who styles her hair (level 3 or level 4); behind the fashion
// door the designer's room follows (level 7). Each hand-over carries the chapter's clock, bar
// and score on in the shared state, and each return brings them back.
//
// The room is the scene template with the hall's cases at its hooks; the designer has a wish
// bubble and a mood clock of his own beside Zorie's. The hall's animations call the callbacks
// below through the frame-action table (hub_actions.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "display/display_object.h"
#include "display/held.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/scene_template.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the hall's animations call
class Step2_Lumora final : public SceneTemplate {
 public:
  static constexpr const char* kSymbol = "Step2_Lumora";

  // Which visit of the hall this is, read from the shared route flags when it is built.
  enum class Visit : std::uint8_t { First, BackFromMakeUp, BackFromFashion, BothDone };

  explicit Step2_Lumora(const Init& init);

  void init() override;
  void gameOver(int n) override;

  [[nodiscard]] Visit visit() const { return visit_; }

  // Called by the hall's animations: the phone call and the designer's greeting.
  void talkMobileDone();
  void comeInDone();
  void hiSayZorieDone();
  void hiSayDone();
  void okSayDone();
  void goOutDone();
  void actHintD();
  // The walk through a door, the stylist choice, the closing words.
  void inMakeUpInDone();
  void selectionScreenDone();
  void mReadyTalkDone();

  // One tick of the designer's mood clock.
  void DesignerReaction();

  // The designer's wish and mood, beside Zorie's.
  Held<Clip> currentDes;
  std::string nextActionD;
  bool isWaitingD = true;  // his mood clock is stopped
  bool showBubbleD = false;
  int waitingTimeD = 0;
  int bubbleCntD = 0;
  // While set the hall's clock does not count: from the end of a walk through a door.
  bool isTimeStop2 = false;
  bool isFashionTurn = false;  // the walk is through the fashion door
  GlowFilter doorGlow;         // the highlight of an offered door

 protected:
  bool pressCase(const std::string& name) override;
  void onReturned() override;
  void beforeReceived(const Receiver& r) override;
  void onReceived(const Receiver& r) override;
  void onZoriePlaced(const ZorieDrop& d) override;
  void decideFirstAction() override;
  void onWishSettled(const std::string& wish) override;
  void armedWaitDone() override;
  bool celebrationEnded() override;
  [[nodiscard]] bool clockHeld() const override { return isTimeStop2; }
  void tickHook(TickPoint point) override;
  void beforeReplay() override;
  [[nodiscard]] int barStep() const override;

 private:
  void pickPhone();
  bool tapDesigner();
  bool tapDoor(const std::string& door);
  bool liftToDoor();
  bool chooseStylist(bool stylist);
  void offerDoor(const std::string& door);
  void closeDoors();
  void stepDesignerBubble();
  [[nodiscard]] Clip& designerWish() const;

  Visit visit_;
};
// NOLINTEND(readability-identifier-naming)

// The hall's class, its wish bubbles and its animations' frame actions.
void registerHub(Library& library);
void registerHubActions(Library& library);  // the frame actions alone (hub_actions.cpp)
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step2_Lumora>> hubFrameActions();

}  // namespace lumora
