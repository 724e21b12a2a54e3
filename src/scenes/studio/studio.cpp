// The studio's story at the template's hooks: the set-up of a first visit or a re-visit, the
// photographer, the props box and its menu, the rising camera and the jump to the photo shoot,
// and the studio's own rule for the bar.
#include "scenes/studio/studio.h"

#include "display/library.h"
#include "display/runtime.h"
#include "scenes/studio/studio_props.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kFirstActionDelay = 10;
constexpr int kShakeEvery = 50;      // ticks of waiting between two jitters
constexpr int kFirstBarStep = 7;     // the first score of a visit moves the bar at once
constexpr int kFillLength = 37;      // a fill ends on its 37th tick: 12 frames on ticks 1 to 34
constexpr int kBubblePopDelay = 15;  // ticks from the bubbles' tap to her popping them
constexpr int kPhotoShoot = 14;
constexpr int kBubblesFloating = 2;  // frogBubble's frame of bubbles already in the air

LevelConstants studioConstants(const SharedState& s) {
  LevelConstants c;
  c.start = heldProp(s) != nullptr ? StartValues::Carried : StartValues::Fresh;
  c.startTime = 0;
  c.clock = ClockDirection::Up;
  c.firstWishDelay = kFirstActionDelay;
  c.moodStep = kShakeEvery;
  c.armedWait = kBubblePopDelay;
  c.firstBarStep = kFirstBarStep;
  c.smoothFillLength = kFillLength;
  c.chapterTotal = nullptr;  // no panel here: the photo shoot ends the chapter
  c.chapterStars = nullptr;
  c.wrongDropFliesBack = false;  // a carried prop stays on the pointer until she has it
  c.pauseShowsPress = true;
  c.effectsMuteAtZero = false;  // the photographer speaks while the clock still shows 00:00
  return c;
}

const SharedState& stateFor(const Clip::Init& init) {
  return *init.runtime->service<SharedState>();
}

void blank(Clip& c) { c.gotoAndStop("blank"); }

}  // namespace

Step13_Lumora::Step13_Lumora(const Init& init)
    : SceneTemplate(init, studioConstants(stateFor(init))) {
  blank(clip("frogBubble"));
  if (const StudioProp* held = heldProp(state())) {
    if (held == &studioProp(kBubbles)) {
      // The bubbles she made float on, their loop from the room's first tick: the root silences
      // every effect right after it has built a room.
      auto& bubbles = clip("frogBubble");
      bubbles.gotoAndStop(kBubblesFloating);
      bubbles.setVisible(true);
      bubbleLoopPending_ = true;
    } else {
      clip("zorie").gotoAndStop(held->rest);
    }
  } else {
    for (const char* hit : {"hitLamp1", "hitLamp2", "hitLamp3"}) part(hit).setMouseEnabled(false);
  }
  blank(clip("props"));
  blank(clip("cameraMc"));
  part("prosBox").setMouseEnabled(false);
  blank(clip("unckelTalk"));
  for (const char* hand : {"tapHand1", "tapHand2", "tapHand3"}) blank(clip(hand));
  for (const char* lamp : {"lamp1Mc", "lamp2Mc", "lamp3Mc"}) part(lamp).setMouseEnabled(false);
}

void Step13_Lumora::init() {
  SceneTemplate::init();
  state().bgCount = 1;
}

// A press that begins with a prop on the pointer can only give it: nothing else answers it.
void Step13_Lumora::onDown(const Event& e) {
  carriedAtPress_ = dragObject != nullptr;
  SceneTemplate::onDown(e);
}

void Step13_Lumora::decideFirstAction() {
  if (heldProp(state()) == nullptr) {
    clip("unckelTalk").gotoAndPlay(2);
    return;
  }
  part("prosBox").setMouseEnabled(true);
  nextActionH = "boxOpen";
  clip("tapHand2").gotoAndPlay(2);
}

void Step13_Lumora::tickHook(TickPoint point) {
  if (point == TickPoint::HandCursor && bubbleLoopPending_) {
    bubbleLoopPending_ = false;
    playEffects("bubbleSound");
  }
  if (point == TickPoint::ArmedWait && isCommonPose) countPoseHold();
}

bool Step13_Lumora::pressCase(const std::string& name) {
  if (carriedAtPress_) return true;
  if (name == "hitLamp1" || name == "hitLamp2" || name == "hitLamp3") {
    pressLamp(name.back() - '0');
    return true;
  }
  if (name == "prosBox") {
    pressBox();
    return true;
  }
  if (name == "cameraMc") {
    pressCamera();
    return true;
  }
  Clip* button = menuButton(name);
  if (button == nullptr || button->currentFrame() != 1) return button != nullptr;
  mcProp = button;
  if (name == kBubbleButton) {
    tapBubbles();
  } else {
    pickUp(*button);
  }
  return true;
}

// The pause button parks the hand cursor in every state; a pause it makes is marked as the
// button's.
void Step13_Lumora::pausePressed() {
  const bool wasPaused = state().Paused;
  SceneTemplate::pausePressed();
  if (!wasPaused && state().Paused) state().pauseFlag = true;
}

// ---- Score and bar ----

int Step13_Lumora::barStep() const { return isFirstScore ? 0 : kFirstBarStep; }

void Step13_Lumora::scoreStep() {
  const bool later = isFirstScore;
  updateScoreBar();
  if (later && !barFilling) {
    babyHappy = true;
    barFilling = true;
  }
}

// ---- The photographer ----

void Step13_Lumora::unckelTalkMidDone() { clip("uncleMc").gotoAndStop("talkUnckle"); }

void Step13_Lumora::talkUnckleDone() {
  clip("uncleMc").gotoAndStop("normal");
  clip("unckelTalk").gotoAndPlay("midBack");
  playEffects("swishSound");
}

// He has gone: the lamps wait to be switched on, their shaking heard until all three are.
void Step13_Lumora::unckelTalkDone() {
  blank(clip("unckelTalk"));
  for (const char* hit : {"hitLamp1", "hitLamp2", "hitLamp3"}) part(hit).setMouseEnabled(true);
  for (const char* lamp : {"lamp1Mc", "lamp2Mc", "lamp3Mc"}) clip(lamp).gotoAndStop("offer");
  playEffects("shakeSound");
}

// ---- The props box and its menu ----

bool Step13_Lumora::menuOpen() const { return clip("props").currentLabel() == "taskLbl"; }

void Step13_Lumora::pressBox() {
  blank(clip("cameraMc"));
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  blank(clip("tapHand3"));
  if (nextActionH == "boxOpen" && !menuOpen()) {
    scoreStep();
    openMenu();
  } else if (nextActionH1 == "boxOpen1" && !menuOpen()) {
    nextActionH1.clear();
    part("cameraMc").setMouseEnabled(false);
    openMenu();
  } else if (menuOpen()) {
    closeMenu();
  }
}

// What opening and closing the menu share: the hints away, nothing to pick or wish for, and the
// box open and deaf while the menu moves.
void Step13_Lumora::boxBusy() {
  blank(clip("tapHand2"));
  propsCnt = 0;
  canPick = false;
  nextActionH.clear();
  auto& box = clip("prosBox");
  box.setMouseEnabled(false);
  box.gotoAndStop("open");
  hand1Position("blank");
}

void Step13_Lumora::openMenu() {
  boxBusy();
  clip("props").gotoAndPlay(1);
}

void Step13_Lumora::closeMenu() {
  if (!isPropsClose) {
    isPropsClose = true;
    scoreStep();
  }
  resetShakeFunction();
  boxBusy();
  clip("props").gotoAndPlay("midLev");
  playEffects("appearBig");
  blank(clip("tapHand1"));
}

void Step13_Lumora::propsAnimDone() {
  setShakeFunction();
  canPick = true;
}

// The menu has gone back into the box: the camera rises, and the box may be opened again.
void Step13_Lumora::propsMidAnimDone() {
  auto& box = clip("prosBox");
  box.gotoAndStop("closed");
  box.setMouseEnabled(true);
  blank(clip("props"));
  clip("cameraMc").gotoAndPlay("midUpCam");
  playEffects("swishSound");
  canPick = true;
  nextActionH1 = "boxOpen1";
}

// ---- The camera and the jump ----

void Step13_Lumora::midUpCamDone() {
  part("cameraMc").setMouseEnabled(true);
  canPick = true;
  nextActionH = "photoTurn";
  clip("tapHand3").gotoAndPlay(2);
}

// The tap hands the chapter on: the score counts, but its fill never runs here, so the bar goes
// on as it stands.
void Step13_Lumora::pressCamera() {
  if (nextActionH != "photoTurn") return;
  blank(clip("tapHand3"));
  part("prosBox").setMouseEnabled(false);
  part("cameraMc").setMouseEnabled(false);
  canPick = false;
  nextActionH.clear();
  scoreStep();
  stopMoodClock();
  loopCntH = 0;
  handOver(kPhotoShoot);
  playEffects("selectButtonSound");  // heard as the photo shoot begins
}

void registerStudio(Library& library) {
  library.registerClass(Step13_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step13_Lumora>(i); });
  registerStudioActions(library);
}

}  // namespace lumora
