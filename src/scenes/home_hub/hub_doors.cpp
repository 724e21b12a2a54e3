// The doors: an offered door glows until it is tapped; Zorie then asks to be carried to it and
// walks through. Behind the make-up door the player chooses who styles her hair; each way on is
// a hand-over of the chapter's clock, bar and score to the room behind.
#include "scenes/home_hub/hub.h"
#include "scenes/home_hub/hub_places.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kStylistRoom = 3;
constexpr int kOwnStylingRoom = 4;
constexpr int kDesignerRoom = 7;

}  // namespace

void Step2_Lumora::offerDoor(const std::string& door) {
  auto& d = part(door);
  d.setFilters({doorGlow});
  d.setMouseEnabled(true);
}

void Step2_Lumora::closeDoors() {
  for (const char* door : {"makeUpDoor", "fashionDoor"}) {
    auto& d = part(door);
    d.setFilters({});
    d.setMouseEnabled(false);
  }
}

// A door takes presses only while it is offered.
bool Step2_Lumora::tapDoor(const std::string& door) {
  const bool makeUp = door == "makeUpDoor";
  playEffects("highlighSoundStop");
  closeDoors();
  meetWish();
  clip(door).gotoAndStop(2);
  playEffects("doorOpen");
  clip("zorie").gotoAndStop("normal");
  if (makeUp) {
    requestWish("pickMakeup", hub::kBubbleLeft);
  } else {
    requestWish("pickFashion", hub::kBubbleRight, hub::kMirrored);
  }
  return true;
}

bool Step2_Lumora::liftToDoor() {
  if (nextActionH == "pickMakeup") {
    return liftZorie("zorie", "hitZorieMakeUpPlace", "zorieMakeUpLbl");
  }
  if (nextActionH == "pickFashion") {
    return liftZorie("zorie", "hitZorieFashionPlace", "zorieFashionLbl");
  }
  return false;
}

// Put down in front of the door she walks through it, seen from behind: the hall's Zorie stays
// out of sight and no wish follows.
void Step2_Lumora::onZoriePlaced(const ZorieDrop& d) {
  auto& zorie = clip("zorie");
  zorie.gotoAndStop("blank");
  zorie.setMouseEnabled(false);
  isFashionTurn = d.wish == "pickFashion";
  auto& walker = clip(isFashionTurn ? "zorie2" : "zorie1");
  walker.setMouseEnabled(true);
  walker.gotoAndPlay(1);
}

// Through the door: from here the clock stands and cannot end the level.
void Step2_Lumora::inMakeUpInDone() {
  endFlag = true;
  isTimeStop2 = true;
  if (endGame) return;
  canPick = false;
  if (!isFashionTurn) {
    clip("makeUpDoor").gotoAndStop(1);
    clip("zorie1").gotoAndStop("blank");
    clip("selectionScreen").gotoAndPlay(1);
    return;
  }
  clip("fashionDoor").gotoAndStop(1);
  clip("zorie2").gotoAndStop("blank");
  nextActionH = "";
  clip("bubbleH").gotoAndStop(1);
  stopMoodClock();
  hand1Position("blank");
  loopCntH = 0;
  handOver(kDesignerRoom);
}

void Step2_Lumora::selectionScreenDone() {
  canPick = true;
  nextActionH = "randomAction";
}

// The stylist's bar step applies already to the choice of her.
bool Step2_Lumora::chooseStylist(bool stylist) {
  if (nextActionH != "randomAction") return false;
  SharedState& s = state();
  s.isHairStylist = stylist;
  s.isUserStylist = !stylist;
  canPick = false;
  nextActionH = "";
  meetWish();
  loopCntH = 0;
  handOver(stylist ? kStylistRoom : kOwnStylingRoom);
  // Heard over the new room: the hall is no longer shown, but it has not ended.
  playEffects("selectButtonSound");
  return true;
}

}  // namespace lumora
