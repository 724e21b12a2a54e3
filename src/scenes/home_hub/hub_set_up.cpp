// The hall's numbers, its set-up by visit, its first action, its bar rule and where its own
// steps stand in the frame tick and in a press.
#include "display/library.h"
#include "display/runtime.h"
#include "scenes/home_hub/hub.h"
#include "scenes/home_hub/hub_places.h"
#include "scenes/template/wish_bubble.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kChapterSeconds = 420;  // the whole second chapter, shared with its rooms
constexpr int kFirstWishDelay = 10;
constexpr int kMoodStep = 50;
constexpr int kSmoothFillLength = 37;  // the hall never fills the bar smoothly
constexpr int kBonusPerSecond = 20;

// The bar rule: the first right action of a visit made before anyone was chosen to style the
// hair moves the bar 10 frames; after that, 4 while the stylist does it, else 2.
constexpr int kFirstBarStep = 10;
constexpr int kStylistBarStep = 4;
constexpr int kBarStep = 2;

Step2_Lumora::Visit visitOf(const SharedState& s) {
  using V = Step2_Lumora::Visit;
  if (s.isMakeUpScreen && s.isFashionScreen) return V::BothDone;
  if (s.isMakeUpScreen) return V::BackFromMakeUp;
  if (s.isFashionScreen) return V::BackFromFashion;
  return V::First;
}

LevelConstants hubConstants(const SharedState& s) {
  LevelConstants c;
  c.start = visitOf(s) == Step2_Lumora::Visit::First ? StartValues::Fresh : StartValues::Carried;
  c.startTime = kChapterSeconds;
  c.firstWishDelay = kFirstWishDelay;
  c.moodStep = kMoodStep;
  c.smoothFillLength = kSmoothFillLength;
  c.firstBarStep = kFirstBarStep;
  c.laterBarStep = kBarStep;
  c.bonusPerSecond = kBonusPerSecond;
  c.chapterTotal = &SharedState::totalScore2;
  c.chapterStars = &SharedState::star2;
  c.blankList = {"uncle", "zorie1", "zorie2"};
  c.pickSources = {"phoneMc"};
  c.dropPlaces = {"hitZorieMakeUpPlace", "hitZorieFashionPlace"};
  // Put down at a door she stays the hall's Zorie: onZoriePlaced sends her through it.
  c.zorieDrops = {{"pickMakeup", "hitZorieMakeUpPlace", "zorie"},
                  {"pickFashion", "hitZorieFashionPlace", "zorie"}};
  c.receivers = {{"DphoneMc", "zorie", "wantMobile", "zorie", "talkMobile"}};
  return c;
}

const SharedState& stateFor(const Clip::Init& init) {
  return *init.runtime->service<SharedState>();
}

}  // namespace

Step2_Lumora::Step2_Lumora(const Init& init)
    : SceneTemplate(init, hubConstants(stateFor(init))), visit_(visitOf(stateFor(init))) {
  clip("selectionScreen").gotoAndStop("blank");
  for (const char* door : {"makeUpDoor", "fashionDoor", "lumoraDoor"}) {
    part(door).setMouseEnabled(false);
  }
}

void Step2_Lumora::init() {
  SceneTemplate::init();
  currentDes = &clip("uncle");
  doorGlow = hub::kDoorGlow;
}

void Step2_Lumora::decideFirstAction() {
  switch (visit_) {
    case Visit::First:
      requestWish("wantMobile", hub::kBubbleRight, hub::kMirrored);
      break;
    case Visit::BackFromMakeUp:
      playEffects("highlighSound");
      offerDoor("fashionDoor");
      hand1Position("fashionDoorLbl");
      break;
    case Visit::BackFromFashion:
      playEffects("highlighSound");
      offerDoor("makeUpDoor");
      hand1Position("makeDoorLbl");
      break;
    case Visit::BothDone:
      clip("zorie").gotoAndStop("mReadyTalk");
      break;
  }
}

int Step2_Lumora::barStep() const {
  const SharedState& s = state();
  if (!isFirstScore && !s.isHairStylist && !s.isUserStylist) return kFirstBarStep;
  return s.isHairStylist ? kStylistBarStep : kBarStep;
}

bool Step2_Lumora::pressCase(const std::string& name) {
  if (name == "phoneMc") {
    pickPhone();
    return true;
  }
  if (name == "uncle") return tapDesigner();
  if (name == "makeUpDoor" || name == "fashionDoor") return tapDoor(name);
  if (name == "zorie") return liftToDoor();
  if (name == "hairstylistMc") return chooseStylist(true);
  if (name == "userMc") return chooseStylist(false);
  return false;
}

// The designer's two steps come last in the tick, after Zorie's, and so after the clock: a
// time-out has ended the tick before them.
void Step2_Lumora::tickHook(TickPoint point) {
  if (point != TickPoint::End) return;
  stepDesignerBubble();
  if (!isWaitingD) DesignerReaction();
}

void registerHub(Library& library) {
  library.registerClass(Step2_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step2_Lumora>(i); });
  registerWishBubble(library, "HubWishBubble");
  registerHubActions(library);
}

}  // namespace lumora
