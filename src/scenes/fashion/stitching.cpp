// The stitching's numbers, its set-up, the machine run by Start, steered, stopped off the line
// and begun again by Retry, the stretches' ends and the end of the seam.
#include "scenes/fashion/stitching.h"

#include <stdexcept>

#include "display/container.h"
#include "display/library.h"
#include "shell/audio/sound_controller.h"
#include "shell/look_symbols.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kLevel = 11;
constexpr int kFromStart = 1;    // of the cloth feed and of the arrow
constexpr int kRunningFrom = 2;  // the feed's first stitching frame; the needle's first stitch
constexpr int kStartReady = 1;   // Start's face
constexpr int kStartRunning = 2;
constexpr double kSteerStep = 10;  // across the feed, in the board's points, per key press
constexpr double kKeyLive = 1;
constexpr double kKeyOff = 0.5;

constexpr FashionRoomRole kRole{.level = kLevel, .thumbsPraise = "goodWorkSay"};

}  // namespace

Step11_Lumora::Step11_Lumora(const Init& init)
    : FashionRoom(init, FashionRoom::frameConstants(kRole), kRole) {
  setSteering(false);
  auto& retry = clip("retryMc");
  retry.setMouseEnabled(false);
  retry.gotoAndStop("blank");
  clip("niddleMc").gotoAndStop(1);
  clip("arrHit2").gotoAndStop("blank");
}

// Start stays pressable from the beginning but acts only from the first action on; the pause
// button is off for the whole visit.
void Step11_Lumora::init() {
  FashionRoom::init();
  canPick = false;
  part("btnPause").setMouseEnabled(false);
  clip("tutorial").gotoAndStop("blank");
}

void Step11_Lumora::decideFirstAction() {
  endFlag = false;
  clip("tutorial").gotoAndStop("blank");
  canPick = true;
  armArrow();
}

bool Step11_Lumora::pressCase(const std::string& name) {
  if (name == "startSelect") {
    pressStart();
  } else if (name == "retryMc") {
    pressRetry();
  } else if (name == "btnFrwd") {
    steer(kSteerStep);
  } else if (name == "btnPrev") {
    steer(-kSteerStep);
  } else {
    return false;
  }
  return true;
}

// The run with steering: the needle is watched from now on. The arrow is left as it is, so a
// swipe during this first stretch still counts.
void Step11_Lumora::pressStart() {
  setSteering(true);
  if (!startMyMschin) {
    startMyMschin = true;
    updateScoreBar();
  }
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  isEnterCheck = true;
  auto& cloth = clip("cardMc");
  cloth.gotoAndPlay(kRunningFrom);
  prevX = cloth.x();
  runMachine();
}

// The cloth back where Start found it, the run to begin again from Start.
void Step11_Lumora::pressRetry() {
  if (!isRetryClk) {
    isRetryClk = true;
    updateScoreBar();
  }
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  auto& cloth = clip("cardMc");
  cloth.gotoAndStop(kFromStart);
  cloth.setX(prevX);
  clip("niddleMc").gotoAndStop(1);
  auto& retry = clip("retryMc");
  retry.setMouseEnabled(false);
  retry.gotoAndStop("blank");
  part("startSelect").setMouseEnabled(true);
  startFace().gotoAndStop(kStartReady);
}

// The keys move the cloth only during a Start run that has not left the line.
void Step11_Lumora::steer(double by) {
  if (labelOf("retryMc") != "blank" || startFace().currentFrame() != kStartRunning) return;
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
  auto& cloth = clip("cardMc");
  cloth.setX(cloth.x() + by);
}

void Step11_Lumora::runMachine() {
  clip("boardMc").gotoAndStop("anim");
  part("startSelect").setMouseEnabled(false);
  clip("niddleMc").gotoAndPlay(kRunningFrom);
  startFace().gotoAndStop(kStartRunning);
}

void Step11_Lumora::armArrow() {
  isLine = true;
  clip("arrHit2").gotoAndPlay(kFromStart);
}

void Step11_Lumora::setSteering(bool on) {
  for (const char* key : {"btnFrwd", "btnPrev"}) {
    auto& button = part(key);
    button.setMouseEnabled(on);
    button.setAlpha(on ? kKeyLive : kKeyOff);
  }
}

Clip& Step11_Lumora::startFace() const {
  auto* face = dynamic_cast<Container&>(part("startSelect")).findAs<Clip>("btn");
  if (face == nullptr) throw std::logic_error("Start has no face \"btn\"");
  return *face;
}

std::string Step11_Lumora::labelOf(const std::string& name) const {
  return clip(name).currentLabel();
}

void Step11_Lumora::silaiAnimFirstDone() {
  clip("niddleMc").gotoAndStop(1);
  armArrow();
}

void Step11_Lumora::silaiAnimDone() {
  setSteering(false);
  startFace().gotoAndStop(kStartReady);
  updateScoreBar();
  clip("niddleMc").gotoAndStop(1);
  canPick = false;
  startThumbsUp();
}

void Step11_Lumora::retryMcDone() { clip("retryMc").setMouseEnabled(true); }

// The clock runs through the thumbs-up and stops only here; a room that timed out meanwhile
// makes no jump.
void Step11_Lumora::ThumbsAnimDone() {
  if (root() == nullptr) return;  // a room that has been dropped runs no continuation
  clip("zorie").gotoAndStop("normal");
  endFlag = true;
  isTimeStop11 = true;
  if (endGame) return;
  FashionRoom::ThumbsAnimDone();
}

void registerStitching(Library& library) {
  library.registerClass(Step11_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step11_Lumora>(i); });
  registerLookSymbol(library, {"clothironppppcopy_311", &SharedState::babyDressColor, true});
  registerFashionRoomFrame(library);
  registerStitchingActions(library);
}

}  // namespace lumora
