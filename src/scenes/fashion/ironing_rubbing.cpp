// The iron rubbed over the creases: every second move inside a crease smooths it one step and
// fills the meter as much; a crease at its end is gone; all four gone end the ironing.
#include <array>

#include "display/runtime.h"
#include "scenes/fashion/ironing.h"

namespace lumora {
namespace {

constexpr int kMovesPerStep = 2;
constexpr int kStepFrames = 5;  // of a crease and of the meter
constexpr int kPressFromFrame = 2;

struct Crease {
  const char* name;
  int Step9_Lumora::*timer;
};

constexpr std::array<Crease, Step9_Lumora::kWrinkles> kCreases{{
    {"wrinkle1", &Step9_Lumora::rubTimer1},
    {"wrinkle2", &Step9_Lumora::rubTimer2},
    {"wrinkle3", &Step9_Lumora::rubTimer3},
    {"wrinkle4", &Step9_Lumora::rubTimer4},
}};

void stepOn(Clip& c, int frames) { c.gotoAndStop(c.currentFrame() + frames); }

}  // namespace

// The button's state is not asked: a finger resting on the glass and a mouse gliding both iron.
void Step9_Lumora::onMove(const Event& e) {
  FashionRoom::onMove(e);
  rub();
}

void Step9_Lumora::rub() {
  if (dragObject == nullptr || dragObject->name() != "DestriMc" || nextActionH != "moveIron") {
    return;
  }
  for (const Crease& crease : kCreases) rubWrinkle(clip(crease.name), this->*crease.timer);
  if (wrinkleCount >= kWrinkles) {
    playEffects("activitySound");
    clip("progressbar").gotoAndStop("end");
  }
  if (allSmooth()) ironingDone();
}

// Inside the crease's box (boxes overlap, so one move may count on two creases).
void Step9_Lumora::rubWrinkle(Clip& wrinkle, int& timer) {
  if (!wrinkle.hitTestPoint(runtime().stage().pointer(), false)) return;
  ++timer;
  if (timer >= kMovesPerStep && wrinkle.visible()) {
    stepOn(wrinkle, kStepFrames);
    timer = 0;
    stepOn(clip("progressbar"), kStepFrames);
  }
  if (wrinkle.currentLabel() == "end" && wrinkle.visible()) {
    timer = 0;
    wrinkle.setVisible(false);
    ++wrinkleCount;
  }
}

bool Step9_Lumora::allSmooth() const {
  for (const Crease& crease : kCreases) {
    if (clip(crease.name).currentLabel() != "end") return false;
  }
  return true;
}

// The iron back on its base, for good; the cloth is pressed.
void Step9_Lumora::ironingDone() {
  wrinkleCount = 0;
  auto& iron = clip("estriMc");
  iron.setVisible(true);
  iron.gotoAndStop(1);
  iron.setMouseEnabled(false);
  removeDragObject();
  updateScoreBar();
  clip("shirt").gotoAndPlay(kPressFromFrame);
}

}  // namespace lumora
