// Level 3, the stylist's salon. Zorie sits in the salon chair; the stylist greets her, Zorie asks
// for a hairstyle, and a menu of six tools comes up. The player hands the tools over one by one,
// each offered by the glow pulse: the cape onto Zorie, a tap that opens her ponytail, the spray,
// the comb and the scissors to the stylist, who sprays, combs and cuts; then the player brushes
// out four tangles with the brush, the stylist conditions and, at a tap, styles the hair. The
// mid-level star panel praises it. The cape comes off, the menu goes, the cart brings a mirror and
// then a glass of juice, and after Zorie's thanks the clock stops and a blinking make-up room
// button hands the chapter's clock, bar and score on to the phone call. Twelve right actions of
// 100 points and 4 bar frames each; the hair look written on the way stays on Zorie afterwards.
//
// No wish is ever shown and Zorie's mood never changes: a wish only decides which press acts. A
// tool pressed down anywhere but on its place stays on the pointer.
//
// The room is the salon's shared room (salon_shared.h) with the stylist's work; its animations
// call the callbacks below through the frame-action table (salon_actions.cpp).
#pragma once

#include <span>
#include <string>

#include "scenes/hair_makeup/salon_shared.h"
#include "scenes/template/frame_actions.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the salon's animations call
class Step3_Lumora final : public SalonRoom {
 public:
  static constexpr const char* kSymbol = "Step3_Lumora";

  explicit Step3_Lumora(const Init& init);

  void onMove(const Event& e) override;

  // Called by the salon's animations: the greeting, the stylist's work and the juice.
  void hisayDesDone();
  void giveHairStyleDone();
  void yesSureDone();
  void spryAnimDone();
  void hairCutAnimDone();
  void holdSpryAnimDone();
  void hairDesignAnimDone();
  void drinkingJuiceDone() { treatDone(); }

  // Which tool of the menu the glow pulse offers.
  bool isClothGlow = false;
  bool isSprayGlow = false;
  bool isCombGlow = false;
  bool isScissorGlow = false;
  bool isBrushGlow = false;
  bool isCondiGlow = false;
  bool isBarActive = false;  // the short wait after the brushing, counted in loopCntH

 protected:
  bool roomPress(const std::string& name) override;
  void roomDrop() override;
  void onToolTaken(const SalonTool& tool) override;
  void mirrorSeen() override;
  void decideFirstAction() override;
  bool celebrationEnded() override;
  void tickHook(TickPoint point) override;

 private:
  void openPony();
  void styleHair();
  void stylistWorks(const std::string& label);  // her pose draws Zorie, the chair's back too
  void stylistDone();
  void stylistTo(const std::string& label) { clip("hStylist").gotoAndStop(label); }
  void celebrate(const std::string& zorieLabel);
  void brushOver(const std::string& area);
  void brushingDone();
};
// NOLINTEND(readability-identifier-naming)

// The salon's class and its animations' frame actions (with the salon's shared ones).
void registerSalon(Library& library);
void registerSalonActions(Library& library);  // the salon's own frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step3_Lumora>> salonFrameActions();

}  // namespace lumora
