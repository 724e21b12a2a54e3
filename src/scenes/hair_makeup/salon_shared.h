// What the two hair rooms share: the stylist's salon and the corner where the player styles
// Zorie's hair herself. Both are this class with their own tools, cart items and story:
// - the tool menu: it comes up and offers its first tool by the glow pulse; a glowing tool on
//   its "normal" frame is taken under its wish and carried as its fixed copy; the cape goes onto
//   Zorie; after the star panel a tap takes it off, Zorie cheers and the menu leaves;
// - the serving cart: it brings the mirror, and after it the room's treat; each is tapped on the
//   cart, carried to Zorie and used by her, and the cart takes it away;
// - the exit: after Zorie's thanks the clock stops for good and the blinking make-up room button
//   hands the chapter's clock, bar and score on to the phone call.
//
// A right action here makes the press place pressless, clears the wish, drops a carried copy and
// scores, with the bubble and the mood clock back at rest (no wish is ever shown in these rooms).
// A copy pressed down away from its place stays on the pointer. The glow pulse runs right after
// the hand cursor in the tick; a room that adds tick steps calls SalonRoom::tickHook too.
//
// The frame actions of the salon's shared symbols (the cart, Zorie's cheer, mirror and thanks)
// are registered once for both rooms (registerSalonShared) and act on any built SalonRoom.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/glow_pulse.h"
#include "scenes/template/scene_template.h"

namespace lumora {

class Library;

// A tool of the menu.
struct SalonTool {
  std::string button;               // its badge on the menu
  std::string wish;                 // the wish under which it is offered and taken
  std::string copy;                 // the fixed copy carried
  std::string hint;                 // the hint hand while it is carried ("": left as it is)
  std::vector<std::string> places;  // the areas that take presses while it is carried
  bool* offered = nullptr;          // the room's glow flag of this tool
  bool zorieNormal = false;         // Zorie goes to "normal" as it is taken
};

// What the cart brings.
struct TrayItem {
  int foodFrame = 0;  // the frame of the cart's `food` that shows it
  std::string part;   // the item standing on the cart
  std::string wish;   // the wish under which it is taken
  std::string copy;   // its fixed copy
  std::string pose;   // Zorie's pose when it reaches her
  Point tapHandAt;    // where the tap hand taps it
  int usedFrame = 0;  // the item's frame when it goes back on the cart used (0: it does not)
};

struct SalonSetup {
  std::vector<SalonTool> tools;  // the first one is offered when the menu has come up
  TrayItem mirror;
  TrayItem treat;  // what the cart brings after the mirror
};

// NOLINTBEGIN(readability-identifier-naming): the names the rooms' animations call
class SalonRoom : public SceneTemplate {
 public:
  static constexpr int kMakeUpCall = 5;  // the room that both hair rooms hand over to

  SalonRoom(const Init& init, LevelConstants constants, SalonSetup setup);

  // Called by the menus' and the shared symbols' frame actions.
  void iconMenuAppearDone();      // the menu has come up: its first tool glows
  void hurraySayDone();           // the cheer after the cape came off: the menu leaves
  void midMenuDone();             // the menu has gone: the cart comes with the mirror
  void foodCame();                // the cart rests: its item waits for a tap
  void lookAtMirrorDone();        // the mirror goes back on the cart, which leaves with it
  virtual void nextFoodDone() {}  // the cart has left
  void treatDone();               // Zorie has had her treat: she says thank you, the cart leaves
  void ThankuSayDone();           // the clock stops for good; the make-up room button blinks

  [[nodiscard]] const SalonSetup& setup() const { return setup_; }

  GlowPulse pulse;          // offers the menu's tools one at a time
  bool isMirror = false;    // the mirror has been used: the treat comes next
  bool isTimeStop = false;  // the clock stands for good (from Zorie's thanks)

 protected:
  enum class Cape : std::uint8_t { AsPosed, Hidden };

  // The menu's, the cart's and the exit's presses; then the room's own (roomPress).
  bool pressCase(const std::string& name) override;
  // The cape and the cart's items given to Zorie; then the room's own drops (roomDrop).
  void onBabyClick() override;
  virtual bool roomPress(const std::string& /*name*/) { return false; }
  virtual void roomDrop() {}
  virtual void onToolTaken(const SalonTool& /*tool*/) {}
  virtual void capeOn() {}      // the cape has been put on Zorie
  virtual void mirrorSeen() {}  // the mirror has gone back on the cart
  void afterTaskUp() override;  // the cape-off tap is offered
  [[nodiscard]] bool clockHeld() const override { return isTimeStop; }
  void tickHook(TickPoint point) override;

  // Glows `button`'s tool under its wish.
  void offerTool(const std::string& button);
  void rightAction(const std::string& place);
  // The end of a celebration: its sounds stop and the mood clock is back at rest.
  void endCelebration();
  void zorieTo(const std::string& label, Cape cape = Cape::AsPosed);
  void showCape(bool shown);
  void showHair();  // the hair part of Zorie's pose shows the look babyHair
  void carryCopy(const std::string& copy);
  void bringTreat();  // the cart comes back with the treat
  void trayLeaves();
  [[nodiscard]] bool pressedWithin(const std::string& place) const;

 private:
  const SalonTool* toolOf(const std::string& button) const;
  bool takeTool(const SalonTool& tool);
  void dropCape();
  bool takeFromTray();
  void giveFromTray();
  void takeCapeOff();
  void leaveForMakeUp();
  [[nodiscard]] const TrayItem* itemOnTray() const;

  SalonSetup setup_;
  std::vector<GlowTarget> glowTargets_;
};
// NOLINTEND(readability-identifier-naming)

// The frame actions of the symbols both hair rooms place; registering them twice is harmless.
void registerSalonShared(Library& library);
[[nodiscard]] std::span<const FrameActionRow<SalonRoom>> salonSharedFrameActions();

}  // namespace lumora
