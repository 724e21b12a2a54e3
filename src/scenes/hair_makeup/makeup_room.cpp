// The make-up room's story at the template's hooks: the menu and the palette coming and going,
// a kind opened, a shade picked, carried and put on, Done, the final laugh and the way back.
#include "scenes/hair_makeup/makeup_room.h"

#include <stdexcept>

#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kFirstActionDelay = 10;  // then the menu comes
constexpr int kShakeEvery = 50;        // ticks of waiting between two jitters
constexpr int kStylistBarStep = 3;     // the chapter's bar is shorter when the stylist did the hair
constexpr int kBarStep = 2;
constexpr int kSmoothFillLength = 37;  // the room never fills the bar smoothly
constexpr int kLaughPasses = 3;
constexpr int kHall = 2;
constexpr const char* kPraise = "beautiful";

LevelConstants makeupRoomConstants(const SharedState& s) {
  LevelConstants c;
  c.start = StartValues::Carried;
  c.firstWishDelay = kFirstActionDelay;
  c.moodStep = kShakeEvery;
  c.firstBarStep = s.isHairStylist ? kStylistBarStep : kBarStep;
  c.laterBarStep = c.firstBarStep;
  c.smoothFillLength = kSmoothFillLength;
  // No chapter panel: a time-out hands the running score on in scoreGame.
  c.chapterTotal = nullptr;
  c.chapterStars = nullptr;
  c.timeOutClearsStarFlag = false;
  c.wrongDropFliesBack = false;
  c.hoverSound = true;
  c.pauseShowsPress = true;
  c.dropPlaces = {"hitGaalPlace", "hitEyeLiners", "hitLipsPlace"};
  return c;
}

const SharedState& stateFor(const Clip::Init& init) {
  return *init.runtime->service<SharedState>();
}

}  // namespace

Step6_Lumora::Step6_Lumora(const Init& init)
    : SceneTemplate(init, makeupRoomConstants(stateFor(init))) {
  clip("selectionMenuIcon").gotoAndStop("blank");
  clip("subMenuIcon").gotoAndStop("blank");
  part("doneMc").setVisible(false);
  auto& exit = clip("backToScreen");
  exit.gotoAndStop("blank");
  exit.setMouseEnabled(false);
}

void Step6_Lumora::decideFirstAction() {
  canPick = false;
  clip("selectionMenuIcon").gotoAndPlay(1);
  playEffects("appearFour");
}

bool Step6_Lumora::pressCase(const std::string& name) {
  if (const MakeupKind* kind = kindWhere(&MakeupKind::button, name)) {
    tapKind(*kind);
    return true;
  }
  for (const char* button : kShadeButtons) {
    if (name == button) {
      pickShade(name);
      return true;
    }
  }
  if (name == "doneMc") {
    pressDone();
    return true;
  }
  if (name == "backToScreen") {
    leave();
    return true;
  }
  return false;
}

// ---- The menu and the palette ----

void Step6_Lumora::selectionMenuIconDone() {
  playEffects("appearFourStop");
  if (allApplied()) {
    playEffects("laugh");
    clip("zorie").gotoAndStop("laugh");
  }
  canPick = true;
  setShakeFunction();
}

// A kind tapped: the menu goes and the palette, still unseen, takes that kind's six shades.
void Step6_Lumora::tapKind(const MakeupKind& kind) {
  resetShakeFunction();
  playEffects("btnSelection");
  canPick = false;
  clip("selectionMenuIcon").gotoAndPlay("midMenu");
  playEffects("disAppearFour");
  clip("subMenuIcon").gotoAndStop(1);
  open = &kind;
  showShades(kind);
}

void Step6_Lumora::showShades(const MakeupKind& kind) {
  for (int i = 0; i < kShadesPerKind; ++i) {
    const char* button = kShadeButtons.at(static_cast<std::size_t>(i));
    clip(button).gotoAndStop(kind.frame);
    shadePicture(button).gotoAndStop(shadeLabel(kind, i + 1));
  }
}

void Step6_Lumora::selectionMenuOutDone() {
  playEffects("disAppearFourStop");
  clip("subMenuIcon").gotoAndPlay(1);
  playEffects("appearBig");
}

void Step6_Lumora::subMenuIconDone() {
  playEffects("appearBigStop");
  canPick = true;
  setShakeFunction();
}

// Done: the palette goes, showing its kind's shades, and the menu comes back.
void Step6_Lumora::pressDone() {
  if (clip("subMenuIcon").currentLabel() != "subTaskLbl") return;
  if (!isMkeupDone) {
    updateScoreBar();
    isMkeupDone = true;
  }
  resetShakeFunction();
  part("doneMc").setVisible(false);
  canPick = false;
  clip("subMenuIcon").gotoAndPlay("midLevel");
  playEffects("disAppearFour");
  if (open != nullptr) showShades(*open);
  playEffects("btnSelection");
}

void Step6_Lumora::subMenuIconOutDone() {
  playEffects("disAppearFourStop");
  canPick = false;
  clip("selectionMenuIcon").gotoAndPlay(1);
  playEffects("appearFour");
}

// ---- A shade picked, carried and put on ----

Clip& Step6_Lumora::shadePicture(const std::string& button) const {
  Clip& b = clip(button);
  auto* picture = dynamic_cast<Clip*>(b.find(b.currentLabel()));
  if (picture == nullptr) throw std::logic_error(button + " holds no shade picture");
  return *picture;
}

// The shade she wears already in its kind is refused without a sound: the hint goes on.
bool Step6_Lumora::wearing(const std::string& shade) const {
  const SharedState& s = state();
  return shade == s.babyLips || shade == s.eyeLiner || shade == s.eyeLashesh ||
         shade == s.babyFoundationL;
}

void Step6_Lumora::pickShade(const std::string& button) {
  const MakeupKind* kind = kindWhere(&MakeupKind::frame, clip(button).currentLabel());
  Clip& picture = shadePicture(button);
  const std::string shade = picture.currentLabel();
  if (kind == nullptr || wearing(shade)) return;
  resetShakeFunction1();
  canPick = false;
  targetObject = &picture;
  hand1Position(kind->hint);
  part(kind->place).setMouseEnabled(true);
  playEffects("click");
  auto& copy = clip(kind->copy);
  copy.gotoAndStop(shade);
  picture.gotoAndStop("blank");
  prevDragObject = shade;
  if (kind->storedAtPickUp) state().*kind->look = shade;
  part("bigHand").setVisible(false);
  carry(copy);
}

// Within the box of the tool's place on her face the shade goes on; anywhere else the tool stays
// on the pointer.
void Step6_Lumora::onBabyClick() {
  if (dragObject == nullptr) return;
  const MakeupKind* kind = kindWhere(&MakeupKind::copy, dragObject->name());
  if (kind == nullptr) return;
  auto& place = part(kind->place);
  if (!place.hitTestPoint(runtime().stage().pointer(), false)) return;
  place.setMouseEnabled(false);
  removeDragObject();
  stopMoodClock();
  if (!appliedFlag(indexOf(*kind))) updateScoreBar();
  hand1Position("blank");
  if (!kind->storedAtPickUp) state().*kind->look = prevDragObject;
  loopCntH = 0;
  auto& zorie = clip("zorie");
  if (zorie.currentLabel() == "laugh") {
    // The application cuts her laugh short: its loop stops with it, and the next laugh is whole.
    laughCount = 0;
    if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_LAUGH);
  }
  zorie.gotoAndStop(kind->animation);
}

bool& Step6_Lumora::appliedFlag(MakeupKindIndex kind) {
  switch (kind) {
    case kFoundation:
      return isBkFoundtnAnim;
    case kEyeLashes:
      return isBkEyeLashAnim;
    case kEyeLiner:
      return isBkEyeLinerAnim;
    default:
      return isBkLipsAnim;
  }
}

bool Step6_Lumora::allApplied() const {
  return isBkFoundtnAnim && isBkEyeLashAnim && isBkEyeLinerAnim && isBkLipsAnim;
}

void Step6_Lumora::shadeBackInPalette() {
  if (auto* picture = dynamic_cast<Clip*>(targetObject.get())) picture->gotoAndStop(prevDragObject);
}

// The end of an application: Done may be pressed, and she shows her new look.
void Step6_Lumora::applied(MakeupKindIndex kind) {
  appliedFlag(kind) = true;
  part("doneMc").setVisible(true);
  canPick = true;
  setShakeFunction();
  if (makeupKinds().at(kind).backAtEnd) shadeBackInPalette();
  clip("zorie").gotoAndStop("normal");
}

void Step6_Lumora::lipsAnimDone() { applied(kLipstick); }
void Step6_Lumora::eyelinerAnimDone() { applied(kEyeLiner); }
void Step6_Lumora::eyeLasheshAnimDone() { applied(kEyeLashes); }
void Step6_Lumora::foundationAnimDone() { applied(kFoundation); }

Clip& Step6_Lumora::cheek(const char* name) const {
  auto* baby = dynamic_cast<Clip*>(clip("zorie").find("baby"));
  auto* head = baby != nullptr ? dynamic_cast<Clip*>(baby->find("headMc")) : nullptr;
  auto* c = head != nullptr ? dynamic_cast<Clip*>(head->find(name)) : nullptr;
  if (c == nullptr) throw std::logic_error(std::string("the cheek animation has no ") + name);
  return *c;
}

void Step6_Lumora::foundationLeftSide() {
  state().babyFoundationL = prevDragObject;
  cheek("glow1").gotoAndStop(prevDragObject);
}

void Step6_Lumora::foundationRightSide() {
  state().babyFoundationR = prevDragObject;
  cheek("glow2").gotoAndStop(prevDragObject);
}

// ---- The final laugh, the star panel and the way back ----

// Her third pass ends the laugh; picks stay as the menu or the palette has left them, since a
// kind may have been opened while she laughed.
void Step6_Lumora::afterLaugh() {
  if (++laughCount < kLaughPasses) return;
  laughCount = 0;
  clip("zorie").gotoAndStop("normal");
  showExit();
  setShakeFunction();
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_LAUGH);
  if (state().isFashionScreen) return;
  callTaskUp(kPraise);
  // Here the panel covers the way back and the menu from its first frame, not only once it
  // rests: a child must not leave under the praise before it has been seen.
  part("taskUp").setMouseEnabled(true);
}

void Step6_Lumora::showExit() {
  auto& exit = clip("backToScreen");
  exit.gotoAndStop("normal");
  exit.setMouseEnabled(true);
}

void Step6_Lumora::afterTaskUp() { showExit(); }

// Back to the hall with the branch done: the chapter's clock, bar and score go with her, this
// last step included, and the click is heard over the hall.
void Step6_Lumora::leave() {
  part("btnPause").setMouseEnabled(false);
  resetShakeFunction();
  SharedState& s = state();
  s.isMakeUpScreen = true;
  canPick = false;
  stopMoodClock();
  updateScoreBar();
  hand1Position("blank");
  loopCntH = 0;
  handOver(kHall);
  playEffects("selectButtonSound");
}

void registerMakeupRoom(Library& library) {
  library.registerClass(Step6_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step6_Lumora>(i); });
  registerMakeupRoomActions(library);
}

}  // namespace lumora
