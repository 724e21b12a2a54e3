// The dress colours: hovering over the swatches and the choice of one.
#include "scenes/fashion/dress_colour.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "display/library.h"
#include "shell/audio/sound_controller.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kLevel = 8;
constexpr int kLying = 1;
constexpr int kHighlighted = 2;
constexpr std::size_t kSwatchPrefix = 2;  // "mc" before the colour's label

constexpr std::array<std::string_view, 5> kSwatches{"mcBlueDress", "mcGreenDress", "mcPupleDress",
                                                    "mcOrangeDress", "mcPinkDress"};

constexpr FashionRoomRole kRole{.level = kLevel, .thumbsPraise = "superbSay"};

std::string nameOf(const Event& e) { return e.target != nullptr ? e.target->name() : ""; }

}  // namespace

Step8_Lumora::Step8_Lumora(const Init& init)
    : FashionRoom(init, FashionRoom::frameConstants(kRole), kRole) {}

bool Step8_Lumora::isSwatch(const std::string& name) {
  return std::find(kSwatches.begin(), kSwatches.end(), name) != kSwatches.end();
}

// The first move after a leave sets the hover flag whatever it is over, so moving on within one
// swatch sounds once; only a leave lets the next move highlight again.
void Step8_Lumora::onMove(const Event& e) {
  if (isOnBtn) return;
  isOnBtn = true;
  const std::string name = nameOf(e);
  if (!isOver || !isSwatch(name)) return;
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_MOUSEOVER);
  clip(name).gotoAndStop(kHighlighted);
}

void Step8_Lumora::onOut(const Event& e) {
  if (auto* s = sound()) s->stopSound(SoundController_Lumora::SOUND_MOUSEOVER);
  isOnBtn = false;
  const std::string name = nameOf(e);
  if (isOver && isSwatch(name)) clip(name).gotoAndStop(kLying);
}

bool Step8_Lumora::pressCase(const std::string& name) {
  if (!isSwatch(name)) return false;
  choose(name);
  return true;
}

// The chosen swatch keeps the frame it shows: leaving it no longer lays it down.
void Step8_Lumora::choose(const std::string& swatch) {
  canPick = false;
  isOver = false;
  updateScoreBar();
  state().babyDressColor = swatch.substr(kSwatchPrefix);
  part("btnPause").setMouseEnabled(false);
  endFlag = true;
  isTimeStop8 = true;
  startThumbsUp();
  if (auto* s = sound()) s->playSound(SoundController_Lumora::SOUND_SELECTION);
}

void registerDressColour(Library& library) {
  library.registerClass(Step8_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step8_Lumora>(i); });
  registerFashionRoomFrame(library);
}

}  // namespace lumora
