// The photo: from the pose's photo frame, the room is drawn twice (with the caption and without),
// the photo area is cut from a snapshot of the first, and the print develops in the next free
// slot while the second still stands on the screen; the pose plays on once the print is done.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "display/runtime.h"
#include "scenes/studio/photo_session.h"
#include "scenes/studio/studio_props.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kPrintFrame = 2;  // a slot's frame with the developing print
constexpr int kPrintStart = 2;  // the develop animation's first moving frame
constexpr double kCaptionAway = -500;

// Where the photo of each orientation lies in the room and in its slot.
struct PhotoLayout {
  Point caption;      // the caption's place while the room is drawn
  int width, height;  // the photo's pixels
  int left, top;      // the photo area's corner in the room
  double xInSlot;     // the photo's x inside its slot's holder
  int snapshotWidth, snapshotHeight;
};

constexpr PhotoLayout kLandscape{{489.6, 371}, 414, 294, 179, 97, 0, 593, 584};
constexpr PhotoLayout kPortrait{{303.1, 88.95}, 294, 362, 238, 66, 64.75, 534, 491};

constexpr std::array<const char*, Step14_Lumora::kSlots> kSlotNames{"photoMc", "photoMc1",
                                                                    "photoMc2"};

const PhotoLayout& orientationOf(bool portrait) { return portrait ? kPortrait : kLandscape; }

bool covers(const Rect& newer, const Rect& older) {
  return older.x >= newer.x && older.y >= newer.y &&
         older.x + older.width <= newer.x + newer.width &&
         older.y + older.height <= newer.y + newer.height;
}

}  // namespace

std::string photoDateText(const LocalDate& date) {
  static constexpr std::array<const char*, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto day = static_cast<std::size_t>(std::clamp(date.weekday, 0, 6));
  const auto month = static_cast<std::size_t>(std::clamp(date.month, 0, 11));
  return std::string(kDays.at(day)) + ", " + kMonths.at(month) + " " + std::to_string(date.day) +
         ", " + std::to_string(date.year);
}

void Step14_Lumora::poseAnimDone() {
  updateScoreBar();
  auto& hand = part("bigHand");
  hand.setVisible(false);
  hand.setX(constants().handPausedX);
  showHand = false;
  showMouse();
  setPera();
  const PhotoLayout& o = orientationOf(isFlipCamera);
  auto& caption = part("siteText");
  caption.setPosition(o.caption.x, o.caption.y);
  Renderer* renderer = runtime().device().renderer();
  if (renderer != nullptr) bmpData2->draw(*this, *renderer);
  caption.setX(kCaptionAway);
  if (renderer != nullptr) bmpData3->draw(*this, *renderer);
  // Frame A goes in beneath the board, which lies straight under the first slot.
  bmpHolder = std::make_shared<Bitmap>(bmpData2);
  addChildAt(bmpHolder, childIndex(&part(kSlotNames[0])) - 1);
  getImage();
  holdForPhoto();
}

void Step14_Lumora::getImage() {
  const PhotoLayout& o = orientationOf(isFlipCamera);
  BitmapData snapshot(o.snapshotWidth, o.snapshotHeight);
  if (Renderer* renderer = runtime().device().renderer()) snapshot.draw(*this, *renderer);
  jData = std::make_shared<BitmapData>(o.width, o.height);
  // Frame B takes A's place: the screen never shows the caption.
  const int at = childIndex(bmpHolder.get());
  removeChild(bmpHolder.get());
  bmpHolder = std::make_shared<Bitmap>(bmpData3);
  addChildAt(bmpHolder, at);
  jData->copyPixels(snapshot, o.left, o.top, o.width, o.height, 0, 0);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!*slotFlag(slot)) {
      putInSlot(slot);
      return;
    }
  }
}

void Step14_Lumora::putInSlot(int slot) {
  *slotFlag(slot) = true;
  auto& shown = clip(kSlotNames.at(static_cast<std::size_t>(slot)));
  shown.gotoAndStop(kPrintFrame);
  Container& holder = slotHolder(slot);
  bmpHolder1 = std::make_shared<Bitmap>(jData);
  bmpHolder1->setX(orientationOf(isFlipCamera).xInSlot);
  // Photos pile up in a slot; one that the new photo hides wholly is let go.
  const Rect newer{bmpHolder1->x(), bmpHolder1->y(), static_cast<double>(jData->width()),
                   static_cast<double>(jData->height())};
  std::vector<DisplayObject*> hidden;
  for (const DisplayPtr& older : holder.children()) {
    if (covers(newer, older->boundsIn(&holder))) hidden.push_back(older.get());
  }
  for (DisplayObject* older : hidden) holder.removeChild(older);
  holder.addChild(bmpHolder1);
  shown.setVisible(true);
  shown.findAs<Clip>("mc")->gotoAndPlay(kPrintStart);
  part("btnPause").setMouseEnabled(false);
}

std::vector<const Bitmap*> Step14_Lumora::photosIn(int slot) const {
  std::vector<const Bitmap*> photos;
  auto* holder = clip(kSlotNames.at(static_cast<std::size_t>(slot))).findAs<Container>("mc2");
  if (holder == nullptr) return photos;
  for (const DisplayPtr& child : holder->children()) {
    if (const auto* photo = dynamic_cast<const Bitmap*>(child.get())) photos.push_back(photo);
  }
  return photos;
}

Container& Step14_Lumora::slotHolder(int slot) const {
  auto* holder = clip(kSlotNames.at(static_cast<std::size_t>(slot))).findAs<Container>("mc2");
  if (holder == nullptr) throw std::logic_error("a print slot has no holder \"mc2\"");
  return *holder;
}

bool* Step14_Lumora::slotFlag(int slot) {
  const std::array<bool*, kSlots> flags{&isFirstClkd, &isSecondClkd, &isThirdClkd};
  return flags.at(static_cast<std::size_t>(slot));
}

// The pause screen and a developing print share the game's pause: each holds it, and it ends
// only when neither does.
void Step14_Lumora::holdForPhoto() {
  photoHold_ = true;
  state().Paused = true;
}

void Step14_Lumora::releasePhotoHold() {
  photoHold_ = false;
  const Lumora* r = root();
  if (r == nullptr || !r->pauseScreenShown()) state().Paused = false;
}

void Step14_Lumora::photoSaved() {
  canPick = true;
  part("btnPause").setMouseEnabled(true);
  if (auto* baby = clip("zorie").findAs<Clip>("baby")) baby->gotoAndPlay("midLev");
  resetPera();
  if (isFirstClkd && isSecondClkd && isThirdClkd) {
    pulse.isGlow = true;
    isGlow1 = isGlow2 = isGlow3 = true;
  }
}

void Step14_Lumora::poseAnimNormalDone() {
  clip("zorie").gotoAndStop(prop_->shootRest);
  if (saveCnt >= kSlots) {
    if (!isFinish) {
      isFinish = true;
      part("finishMc").setVisible(true);
      part("backMc").setVisible(true);
    }
    saveCnt = 0;
    pulse.isGlow = false;  // each slot keeps the glow last put on it
    isFirstClkd = isSecondClkd = isThirdClkd = false;
  }
  enabledButton();
}

void Step14_Lumora::setPera() {
  for (const char* name : {"hand1", "camIndicator", "bgBtn", "cameraBtn", "finishMc", "backMc",
                           "cameraFlip", "photoMc", "photoMc1", "photoMc2"}) {
    part(name).setVisible(false);
  }
}

void Step14_Lumora::resetPera() {
  releasePhotoHold();
  for (const char* name : {"bgBtn", "cameraBtn", "cameraFlip"}) part(name).setVisible(true);
  if (isFinish) {
    part("finishMc").setVisible(true);
    part("backMc").setVisible(true);
  }
  if (bmpHolder) removeChild(bmpHolder.get());
  bmpHolder.reset();
  showHand = true;
  for (const char* name : {"hand1", "camIndicator", "photoMc", "photoMc1", "photoMc2"}) {
    part(name).setVisible(true);
  }
}

}  // namespace lumora
