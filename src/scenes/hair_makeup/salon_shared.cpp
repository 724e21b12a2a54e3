/*
 * Runs what the salon rooms share: the glowing tool menu, the cape, the serving cart and the exit.
 * A step puts its wish in nextActionH and enables the matching hit area; presses and drops are
 * checked against that wish, and rightAction clears it before the next step sets its own.
 * Animations carry the story between presses, as their frame actions call the Done methods, which
 * start the next pose or cart run. The frame shown by "food" is the only record of what the cart
 * holds, and loopCntH is shared by the counting animations. Derived rooms supply tools and items
 * through SalonSetup and add their own cases in hooks such as roomPress, roomDrop and mirrorSeen.
 */
#include "scenes/hair_makeup/salon_shared.h"

#include <array>
#include <stdexcept>

#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kFirstGlowSound = 2;  // so the first cycle after the menu has come up is a shown one
constexpr Point kTapHandParked{-500, -500};
constexpr int kCheerPasses = 2;  // the cheer ends on the pass after this many

}  // namespace

SalonRoom::SalonRoom(const Init& init, LevelConstants constants, SalonSetup setup)
    : SceneTemplate(init, std::move(constants)), setup_(std::move(setup)) {
  // The offered flags are members of the derived room, which are not initialised yet. Only their
  // addresses may be taken here; a value written now would be lost when the derived members are
  // set up.
  for (const SalonTool& tool : setup_.tools) {
    glowTargets_.push_back({tool.button.c_str(), tool.offered});
  }
}

void SalonRoom::tickHook(TickPoint point) {
  // A room that overrides tickHook has to call this one too, or its tools stop pulsing.
  if (point == TickPoint::HandCursor && pulse.isGlow) pulse.setGlow(*this, glowTargets_);
}

// ---- The tool menu ----

const SalonTool* SalonRoom::toolOf(const std::string& button) const {
  for (const SalonTool& tool : setup_.tools) {
    if (tool.button == button) return &tool;
  }
  return nullptr;
}

void SalonRoom::offerTool(const std::string& button) {
  const SalonTool* tool = toolOf(button);
  if (tool == nullptr) throw std::logic_error(symbolName() + " has no tool " + button);
  // takeTool checks the pulse, the tool's own flag and the wish, so all three are set together;
  // with one left out the tool could not be taken.
  pulse.isGlow = true;
  *tool->offered = true;
  nextActionH = tool->wish;
}

void SalonRoom::iconMenuAppearDone() {
  pulse.glowSoundCnt = kFirstGlowSound;
  canPick = true;
  // The order of setup_.tools matters here: its first entry opens the menu, so the list must not
  // be empty.
  offerTool(setup_.tools.front().button);
}

// Only the glowing tool, under its wish and on its "normal" frame; the flash need not have come.
bool SalonRoom::takeTool(const SalonTool& tool) {
  auto& button = clip(tool.button);
  if (nextActionH != tool.wish || !pulse.isGlow || !*tool.offered ||
      button.currentLabel() != "normal") {
    return false;
  }
  playEffects("highlighSoundStop");
  GlowPulse::clearGlow(button);
  // Off its "normal" frame the button fails the check above, so the same tool cannot be taken
  // twice.
  button.gotoAndStop("blank");
  // Only the glow ends here. The wish stays in nextActionH because the drop is checked against it,
  // as onBabyClick does with "wantBodyCloth".
  pulse.isGlow = false;
  *tool.offered = false;
  carryCopy(tool.copy);
  clip("bubbleH").gotoAndStop(1);
  stopMoodClock();
  if (!tool.hint.empty()) hand1Position(tool.hint);
  // A tool may have several places: the salon's brush opens all four tangles at once.
  for (const std::string& place : tool.places) part(place).setMouseEnabled(true);
  playEffects("click");
  if (tool.zorieNormal) zorieTo("normal");
  onToolTaken(tool);
  return true;
}

void SalonRoom::dropCape() {
  rightAction("hitClothPlace");
  showCape(true);
  // Set after rightAction, which empties nextActionH; the other way round the new wish would be
  // lost.
  nextActionH = "wantOpenPony";
  hand1Position("poneyLbl");
  part("hitPonyPlace").setMouseEnabled(true);
  capeOn();
}

void SalonRoom::afterTaskUp() {
  stopMoodClock();
  hand1Position("upperClothLbl");
  part("hitUpClothPlace").setMouseEnabled(true);
  nextActionH = "wantCloth";
}

// The cheer pose has no cape: from here on she is seen without it.
void SalonRoom::takeCapeOff() {
  rightAction("hitUpClothPlace");
  // showHair reads this label, so it is stored first. The pose must also change before showHair,
  // which looks for hairMc in the pose then on show.
  state().babyHair = "styleHair";
  zorieTo("hurraySay");
  showHair();
  clip("btnCloth").gotoAndStop("done");
  // Nothing can be picked during the cheer; midMenuDone allows it again once the menu has gone.
  canPick = false;
  playEffects("activitySound");
  playEffects("hurraySound");
}

void SalonRoom::hurraySayDone() {
  zorieTo("normal", Cape::Hidden);
  clip("iconMenu").gotoAndPlay("midMenu");
  playEffects("disAppearBig");
}

// ---- The serving cart ----

void SalonRoom::midMenuDone() {
  canPick = true;
  clip("iconMenu").gotoAndPlay("blank");
  // The item is chosen before the cart rolls in, since foodCame asks itemOnTray which wish to set.
  // In the stylist's salon frame 3 is the mirror and frame 1 the juice.
  clip("food").gotoAndStop(setup_.mirror.foodFrame);
  clip("foodMc").gotoAndPlay(2);
  playEffects("swishSound");
}

const TrayItem* SalonRoom::itemOnTray() const {
  const int shown = clip("food").currentFrame();
  if (shown == setup_.mirror.foodFrame) return &setup_.mirror;
  if (shown == setup_.treat.foodFrame) return &setup_.treat;
  return nullptr;
}

void SalonRoom::foodCame() {
  const TrayItem* item = itemOnTray();
  if (item == nullptr) return;
  auto& tapHand = clip("tapHand1");
  tapHand.setPosition(item->tapHandAt.x, item->tapHandAt.y);
  tapHand.gotoAndPlay(2);
  nextActionH = item->wish;
  part("hitFood").setMouseEnabled(true);
}

// A tap on the cart's item counts only once the cart rests.
bool SalonRoom::takeFromTray() {
  const TrayItem* item = itemOnTray();
  if (clip("foodMc").currentLabel() != "end" || item == nullptr || nextActionH != item->wish) {
    return false;
  }
  auto& tapHand = clip("tapHand1");
  tapHand.gotoAndStop("blank");
  tapHand.setPosition(kTapHandParked.x, kTapHandParked.y);
  // The item on the cart is hidden while its copy is carried; lookAtMirrorDone or treatDone
  // decides how it looks afterwards.
  part(item->part).setVisible(false);
  carryCopy(item->copy);
  part("hitFood").setMouseEnabled(false);
  playEffects("click");
  hand1Position("zorieJuiceLbl");
  part("hitZorieJuice").setMouseEnabled(true);
  return true;
}

void SalonRoom::giveFromTray() {
  for (const TrayItem* item : {&setup_.mirror, &setup_.treat}) {
    // The copy, the wish and the place must all agree. A miss changes nothing, so the copy stays
    // on the pointer.
    if (dragObject->name() != item->copy || nextActionH != item->wish ||
        !pressedWithin("hitZorieJuice")) {
      continue;
    }
    rightAction("hitZorieJuice");
    zorieTo(item->pose);
    // Leaving at once is needed: rightAction has removed the carried copy, and another turn of the
    // loop would read dragObject again.
    return;
  }
}

void SalonRoom::lookAtMirrorDone() {
  mirrorSeen();
  isMirror = true;
  part(setup_.mirror.part).setVisible(true);
  trayLeaves();
}

void SalonRoom::bringTreat() {
  // Cleared so that a later celebration does not bring the treat again: the stylist's salon tests
  // isMirror when a laugh ends.
  isMirror = false;
  clip("food").gotoAndStop(setup_.treat.foodFrame);
  clip("foodMc").gotoAndPlay(2);
  playEffects("swishSound");
}

void SalonRoom::treatDone() {
  zorieTo("ThankuSay");
  // A usedFrame above 0 shows what is left, such as the empty glass on frame 2; with 0 the item
  // stays hidden as eaten.
  if (setup_.treat.usedFrame > 0) {
    auto& used = clip(setup_.treat.part);
    used.setVisible(true);
    used.gotoAndStop(setup_.treat.usedFrame);
  } else {
    part(setup_.treat.part).setVisible(false);
  }
  trayLeaves();
}

void SalonRoom::trayLeaves() {
  clip("foodMc").gotoAndPlay("blank1");
  playEffects("swishSound");
}

// ---- The exit ----

void SalonRoom::ThankuSayDone() {
  zorieTo("normal", Cape::Hidden);
  endFlag = true;
  isTimeStop = true;
  // If the game has already ended, Zorie still comes to rest and the flags are set, but no exit
  // button appears.
  if (endGame) return;
  clip("makeupRoomMc").gotoAndPlay(1);
  nextActionH = "wantMakeupRoom";
}

// The selection sound is asked for after the hand-over, so that it is heard as the phone call
// begins: the room has not ended, so its effects still play.
void SalonRoom::leaveForMakeUp() {
  part("makeupRoomMc").setMouseEnabled(false);
  canPick = false;
  // The exit has no hit area to disable, hence the empty name. It is credited before handOver so
  // that the score passed on includes it.
  rightAction("");
  handOver(kMakeUpCall);
  playEffects("selectButtonSound");
}

// ---- Presses and drops ----

bool SalonRoom::pressCase(const std::string& name) {
  // A tool's name is settled here even when takeTool refuses it, so roomPress does not see tool
  // buttons, nor "hitFood" below.
  if (const SalonTool* tool = toolOf(name)) return takeTool(*tool);
  if (name == "hitUpClothPlace" && nextActionH == "wantCloth") {
    takeCapeOff();
    return true;
  }
  if (name == "hitFood") return takeFromTray();
  if (name == "makeupRoomMc" && nextActionH == "wantMakeupRoom") {
    leaveForMakeUp();
    return true;
  }
  return roomPress(name);
}

void SalonRoom::onBabyClick() {
  if (dragObject == nullptr) return;
  if (dragObject->name() == "Dcloth" && nextActionH == "wantBodyCloth" &&
      pressedWithin("hitClothPlace")) {
    dropCape();
    return;
  }
  giveFromTray();
  // giveFromTray may have used up the copy, so dragObject is tested again before the room's own
  // drops.
  if (dragObject != nullptr) roomDrop();
}

bool SalonRoom::pressedWithin(const std::string& place) const {
  // With false the test uses the place's bounding box, not its drawn outline.
  return part(place).hitTestPoint(runtime().stage().pointer(), false);
}

// ---- Common steps ----

void SalonRoom::rightAction(const std::string& place) {
  if (!place.empty()) part(place).setMouseEnabled(false);
  nextActionH = "";
  removeDragObject();
  meetWish();
  // Animations started by a right action count their passes from here; a leftover count would end
  // them early.
  loopCntH = 0;
}

void SalonRoom::endCelebration() {
  if (auto* s = sound()) {
    s->stopSound(SoundController_Lumora::SOUND_CLAP);
    s->stopSound(SoundController_Lumora::SOUND_LAUGH);
  }
  stopMoodClock();
}

// A pose shows the cape unless it is hidden: a new pose is a new drawing of Zorie, so the cape
// is hidden again at every change of pose outside the time she wears it.
void SalonRoom::zorieTo(const std::string& label, Cape cape) {
  auto& zorie = clip("zorie");
  zorie.gotoAndStop(label);
  // Done after the pose change, because the cape belongs to the new pose. Hiding it in a pose
  // without a bodyCloth throws.
  if (cape == Cape::Hidden) showCape(false);
}

void SalonRoom::showCape(bool shown) {
  DisplayObject* worn = clip("zorie").find("bodyCloth");
  if (worn == nullptr) throw std::logic_error(symbolName() + ": Zorie's pose has no bodyCloth");
  worn->setVisible(shown);
}

void SalonRoom::showHair() {
  auto* hair = dynamic_cast<Clip*>(clip("zorie").find("hairMc"));
  if (hair == nullptr) throw std::logic_error(symbolName() + ": Zorie's pose has no hairMc");
  hair->gotoAndStop(state().babyHair);
}

void SalonRoom::carryCopy(const std::string& copy) {
  auto& carried = clip(copy);
  carried.gotoAndStop(1);
  carry(carried);
}

// ---- The shared symbols' frame actions ----

namespace {

using Row = FrameActionRow<SalonRoom>;

constexpr int kInZorie = 2;  // a pose sits in Zorie's symbol, which sits in the room
constexpr int kInRoom = 1;

void effect(SalonRoom& room, const char* name) { room.playEffects(name); }

const std::array kRows{
    Row{"salonZorieCheer", 7, kInZorie,
        [](auto& r, auto&) {
          // The count goes 1, 2, 3: the first two passes return and the third, being above 2,
          // resets it and ends the cheer.
          if (++r.loopCntH <= kCheerPasses) return;
          r.loopCntH = 0;
          r.hurraySayDone();
        }},
    Row{"salonZorieMirror", 3, kInZorie, [](auto& r, auto&) { effect(r, "wowTalkSound"); }},
    Row{"salonZorieMirror", 36, kInZorie, [](auto& r, auto&) { effect(r, "zorieTalkStop"); }},
    Row{"salonZorieMirror", 39, kInZorie, [](auto& r, auto&) { r.lookAtMirrorDone(); }},
    Row{"salonZorieThanks", 3, kInZorie, [](auto& r, auto&) { effect(r, "thankuSay"); }},
    Row{"salonZorieThanks", 25, kInZorie, [](auto& r, auto&) { r.ThankuSayDone(); }},
    Row{"SalonCart", 4, kInRoom, [](auto& r, auto&) { r.foodCame(); }},
    Row{"SalonCart", 7, kInRoom, [](auto& r, auto&) { r.nextFoodDone(); }},
};

}  // namespace

std::span<const FrameActionRow<SalonRoom>> salonSharedFrameActions() { return kRows; }

void registerSalonShared(Library& library) {
  registerFrameActions<SalonRoom>(library, salonSharedFrameActions());
}

}  // namespace lumora
