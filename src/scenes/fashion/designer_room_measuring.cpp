// The first visit, from the designer's question to the rack: Zorie turns to the wardrobe and
// searches it, says what she wants and faces front again; the designer measures her, the numbers
// go up on the card, she claps and wants the rack, whose tap opens the dress colours.
#include "scenes/fashion/designer_room.h"
#include "scenes/fashion/designer_room_places.h"

namespace lumora {
namespace {

constexpr int kDressColourRoom = 8;

}  // namespace

void Step7_Lumora::whichDressDone() {
  clip("designer").gotoAndStop("normal");
  clip("zorie").gotoAndStop("hereThereAnim");
}

void Step7_Lumora::hereThereAnimDone() {
  clip("zorie").gotoAndStop("normal");
  requestWish("wantBack", atelier::kOverMannequin);
}

void Step7_Lumora::searchingAnimPreDone() { clip("zorie1").gotoAndStop("searchingAnim"); }

void Step7_Lumora::searchingAnimDone() { clip("zorie1").gotoAndStop("wantTalk"); }

void Step7_Lumora::wantTalkDone() {
  clip("zorie1").gotoAndStop("lookDes2");
  clip("designer").gotoAndStop("okDesSay");
}

// The designer has said OK: from here her mood clock runs on the back view.
void Step7_Lumora::okDesSayDone() {
  clip("zorie1").gotoAndStop("normal1");
  clip("designer").gotoAndStop("normal");
  requestWish("wantFront", atelier::kOverWardrobe);
}

void Step7_Lumora::measurTalkDone() {
  part("plate").setVisible(true);
  clip("designer").gotoAndStop("normal");
  clip("zorie").gotoAndStop("normal");
  requestDesignerWish("wantZorie");
}

void Step7_Lumora::measurmentDone() { clip("designer").gotoAndStop("measurment1"); }

void Step7_Lumora::measurment1Done() {
  part("num1").setVisible(true);
  part("num2").setVisible(true);
  clip("designer").gotoAndStop("ExpNormalSit");
  clip("zorie").gotoAndStop("clap");
  playEffects("clap");
  isHappy = true;
}

// The rack tapped while its wish rests: the dress colours take over the clock's seconds, the bar
// and the score, this tap included. The clock is not stopped first.
bool Step7_Lumora::tapRack() {
  if (currentZorie.get() != &clip("zorie") || !wishRests("wantClothScreen")) return false;
  part("hitClothRack").setMouseEnabled(false);
  updateScoreBar();
  hand1Position("blank");
  clip("bubbleH").gotoAndStop(1);
  clip("zorie").gotoAndStop("normal");
  nextActionH = "";
  jumpTo(kDressColourRoom);
  return true;
}

}  // namespace lumora
