// The shoot's set-up, its tick and its controls: the backdrop, the camera's orientation and the
// shutter, with the studio's scoring and the pulse that offers the backdrop.
#include "scenes/studio/photo_session.h"
#include "scenes/studio/studio_props.h"

#include <array>

#include "display/library.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

using S = SoundController_Lumora;

constexpr int kFirstBarStep = 7;
constexpr int kSmoothFillLength = 37;  // the fill ends on its 37th tick: 12 frames, one in three
constexpr int kFirstActionDelay = 7;
constexpr double kOffAlpha = 0.5;
constexpr int kLastBackdrop = 5;
constexpr int kWrappedBackdrop = 2;  // after the last, the backdrops go round from the beach
constexpr int kLandscapeView = 1;
constexpr int kPortraitView = 2;
// The frozen frames cover the whole set and the board's left edge.
constexpr int kStillWidth = 700;
constexpr int kStillHeight = 550;

LevelConstants photoSessionConstants() {
  LevelConstants c;
  c.start = StartValues::Carried;
  c.clock = ClockDirection::Up;
  c.firstWishDelay = kFirstActionDelay;
  c.firstBarStep = kFirstBarStep;
  c.laterBarStep = 0;  // later scores fill the bar smoothly instead
  c.smoothFillLength = kSmoothFillLength;
  c.chapterTotal = &SharedState::totalScore3;
  c.chapterStars = &SharedState::star3;
  c.effectsMuteAtZero = false;  // a clock that counts up shows 00:00 only at its start
  return c;
}

// The prop Zorie holds. The studio lets her into the shoot only with one; a room built without
// any (a test of the room alone) shows her with the first.
const StudioProp& propHeld(const SharedState& s) {
  const StudioProp* held = heldProp(s);
  return held != nullptr ? *held : studioProps().front();
}

}  // namespace

Step14_Lumora::Step14_Lumora(const Init& init)
    : SceneTemplate(init, photoSessionConstants()), prop_(&propHeld(state())) {
  for (const char* control : {"cameraBtn", "cameraFlip"}) setControl(control, false);
  part("bgBtn").setMouseEnabled(false);
  part("bgBack").setMouseEnabled(false);
  // The date stamps lie over the backdrop's pad: a tap on them is a tap on the backdrop.
  for (const char* date : {"the_date", "the_date1"}) part(date).setMouseEnabled(false);
  clip("frogMc").gotoAndStop("blank");
  clip("zorie").gotoAndStop(prop_->shootRest);
  if (state().isBubble) clip("frogMc").gotoAndStop(2);
  part("finishMc").setVisible(false);
  part("backMc").setVisible(false);
  // The date of the visit's start: a shoot that runs past midnight keeps it.
  dateText = photoDateText(runtime().device().today());
  dynamic_cast<TextField&>(part("the_date")).setText(dateText);
  part("the_date1").setVisible(false);
  state().isCamFlip = "normal";
  part("camIndicator").setMouseEnabled(false);
  // Both frozen frames are made once and drawn over at every capture.
  bmpData2 = std::make_shared<BitmapData>(kStillWidth, kStillHeight);
  bmpData3 = std::make_shared<BitmapData>(kStillWidth, kStillHeight);
}

void Step14_Lumora::onEnter(const Event& e) {
  // The root stops every effect once it has built the room: the bubbles' loop starts here.
  if (!bubbleLoopStarted_) {
    bubbleLoopStarted_ = true;
    if (state().isBubble) playEffects("bubbleSound");
  }
  // A resume from the pause screen clears the pause; a photo still developing holds it again.
  if (photoHold_) state().Paused = true;
  SceneTemplate::onEnter(e);
}

void Step14_Lumora::tickHook(TickPoint point) {
  if (point != TickPoint::HandCursor || !pulse.isGlow) return;
  const std::array<GlowTarget, 4> targets{{{"bgBtn", &isBgGlow},
                                           {"photoMc", &isGlow1},
                                           {"photoMc1", &isGlow2},
                                           {"photoMc2", &isGlow3}}};
  pulse.setGlow(*this, targets);
}

void Step14_Lumora::pausePressed() {
  if (!state().Paused && dragObject == nullptr) state().pauseFlag = true;
  SceneTemplate::pausePressed();
}

void Step14_Lumora::decideFirstAction() {
  part("bgBtn").setMouseEnabled(true);
  part("bgBack").setMouseEnabled(true);
  pulse.isGlow = true;
  isBgGlow = true;
}

void Step14_Lumora::updateScoreBar() {
  const bool later = isFirstScore;
  SceneTemplate::updateScoreBar();
  if (!later || barFilling) return;  // a score within a running fill adds its points only
  barFilling = true;
  babyHappy = true;
}

bool Step14_Lumora::pressCase(const std::string& name) {
  if (name == "bgBtn" || name == "bgBack") {
    pressBackdrop();
  } else if (name == "cameraFlip") {
    pressFlip();
  } else if (name == "cameraBtn") {
    pressShutter();
  } else if (name == "finishMc") {
    pressFinish();
  } else if (name == "backMc") {
    pressBack();
  } else {
    return false;
  }
  return true;
}

// The backdrops go 1, 2, 3, 4, 5, 2, 3, ...; each step scores until the first wrap.
void Step14_Lumora::pressBackdrop() {
  if (auto* s = sound()) s->playSound(S::SOUND_SELECTION);
  if (!isFirstBg) {
    isFirstBg = true;
    pulse.isGlow = false;
    isBgGlow = false;
    GlowPulse::clearGlow(part("bgBtn"));
    setControl("cameraBtn", true);
    setControl("cameraFlip", true);
  }
  auto& backdrop = clip("backGroundImage");
  if (backdrop.currentFrame() == kLastBackdrop) {
    backdrop.gotoAndStop(kWrappedBackdrop);
    isBgScore = true;
  } else {
    if (!isBgScore) updateScoreBar();
    backdrop.gotoAndStop(backdrop.currentFrame() + 1);
  }
  state().bgCount = backdrop.currentFrame();
}

void Step14_Lumora::pressFlip() {
  if (auto* s = sound()) s->playSound(S::SOUND_SELECTION);
  const bool toPortrait = clip("camIndicator").currentFrame() == kLandscapeView;
  bool& scored = toPortrait ? isVertical : isHorizonatal;
  if (!scored) {
    scored = true;
    updateScoreBar();
  }
  isFlipCamera = toPortrait;
  clip("camIndicator").gotoAndStop(toPortrait ? kPortraitView : kLandscapeView);
  part(toPortrait ? "the_date" : "the_date1").setVisible(false);
  auto& shown = dynamic_cast<TextField&>(part(toPortrait ? "the_date1" : "the_date"));
  shown.setText(dateText);
  shown.setVisible(true);
  state().isCamFlip = toPortrait ? "normal1" : "normal";
}

void Step14_Lumora::pressShutter() {
  ++saveCnt;
  canPick = false;
  disabledButton();
  playEffects("camClick");
  clip("zorie").gotoAndStop(prop_->pose);
  if (state().isWheel) {
    if (auto* s = sound()) s->playSound(S::SOUND_SUPRISEONE);
  }
}

void Step14_Lumora::setControl(const char* name, bool on) {
  auto& control = part(name);
  control.setMouseEnabled(on);
  control.setAlpha(on ? 1 : kOffAlpha);
}

void Step14_Lumora::disabledButton() {
  part("bgBack").setMouseEnabled(false);
  for (const char* control : {"bgBtn", "cameraBtn", "cameraFlip"}) setControl(control, false);
  if (isFinish) {
    for (const char* control : {"finishMc", "backMc"}) setControl(control, false);
  }
}

void Step14_Lumora::enabledButton() {
  part("bgBack").setMouseEnabled(true);
  for (const char* control : {"bgBtn", "cameraBtn", "cameraFlip"}) setControl(control, true);
  if (isFinish) {
    for (const char* control : {"finishMc", "backMc"}) setControl(control, true);
  }
}

void registerPhotoSession(Library& library) {
  library.registerClass(Step14_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step14_Lumora>(i); });
  registerPhotoSessionActions(library);
}

}  // namespace lumora
