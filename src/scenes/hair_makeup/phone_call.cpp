// The waiting corner's story, wish by wish, at the template's hooks, and its hand-over to the
// make-up room.
#include "scenes/hair_makeup/phone_call.h"

#include "display/library.h"
#include "scenes/template/wish_bubble.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

// Both wishes float in one place, over the armchair on Zorie's right, its trail down to her head.
constexpr Point kBubbleAt{239.05, 150};

constexpr int kFirstActionDelay = 10;  // then she looks about her: an animation, not a wish
constexpr int kMoodStep = 50;
constexpr int kBarStep = 2;
constexpr int kSmoothFillLength = 37;  // the corner never fills the bar smoothly
constexpr int kMakeupRoom = 6;

LevelConstants phoneCallConstants() {
  LevelConstants c;
  c.start = StartValues::Carried;
  c.timeOutClearsStarFlag = false;  // the make-up branch's rooms leave the stars as shown
  c.firstWishDelay = kFirstActionDelay;
  c.moodStep = kMoodStep;
  c.firstBarStep = kBarStep;
  c.laterBarStep = kBarStep;
  c.smoothFillLength = kSmoothFillLength;
  // No panel: a time-out hands the running score on in scoreGame, the chapter's total untouched.
  c.chapterTotal = nullptr;
  c.chapterStars = nullptr;
  c.hoverSound = true;
  c.pauseShowsPress = true;
  c.pickSources = {"mobileMc"};
  c.dropPlaces = {"hitZorie"};
  // The phone is given within the area over Zorie, whose outline her poses change.
  c.receivers = {{"DmobileMc", "zorie", "wantMobile", "zorie", "talkOnMobile", "hitZorie"}};
  return c;
}

}  // namespace

Step5_Lumora::Step5_Lumora(const Init& init) : SceneTemplate(init, phoneCallConstants()) {
  part("makeUpBoxMc").setMouseEnabled(false);
}

void Step5_Lumora::decideFirstAction() { clip("zorie").gotoAndStop("herethere"); }

// The hint hand is never pointed here: the bubble shows what she wants.
void Step5_Lumora::onWishSettled(const std::string& wish) {
  if (wish == "wantMobile") part("mobileMc").setMouseEnabled(true);
  if (wish == "wantMakeupBox") part("makeUpBoxMc").setMouseEnabled(true);
}

bool Step5_Lumora::wishRests(const char* wish) const {
  return nextActionH == wish && clip("bubbleH").currentLabel() == "canAct";
}

bool Step5_Lumora::pressCase(const std::string& name) {
  if (name == "makeUpBoxMc") return openMakeupBox();
  return SceneTemplate::pressCase(name);
}

// Zorie takes the phone only while it is carried to her under its wish.
void Step5_Lumora::actProp() {
  if (wishRests("wantMobile")) part("hitZorie").setMouseEnabled(true);
}

void Step5_Lumora::onReturned() { part("hitZorie").setMouseEnabled(false); }

void Step5_Lumora::beforeReceived(const Receiver& /*r*/) {
  part("hitZorie").setMouseEnabled(false);
}

// She holds the phone in her own hand while she talks: the one on the table stays hidden.
void Step5_Lumora::onReceived(const Receiver& /*r*/) {
  loopCntH = 0;
  playEffects("selScreenSound");
}

void Step5_Lumora::allSoundStop() {
  playEffects("stopCry");
  playEffects("stopSob");
  if (auto* s = sound()) {
    s->stopSound(SoundController_Lumora::SOUND_WATCH);
    s->stopSound(SoundController_Lumora::SOUND_TENSED);
  }
}

// The box tapped: the make-up room takes over the chapter's clock, bar and score, this last step
// included. Its track is this room's, begun again once the make-up room is built, and the click
// is heard over it.
bool Step5_Lumora::openMakeupBox() {
  if (!wishRests("wantMakeupBox")) return false;
  allSoundStop();
  canPick = false;
  part("makeUpBoxMc").setMouseEnabled(false);
  meetWish();
  clip("zorie").gotoAndStop("normal");
  handOver(kMakeupRoom);
  playEffects("selectButtonSound");  // this room has not ended: its effects still sound
  if (auto* controller = sound()) controller->playMusic(SoundController_Lumora::MUSIC_INGAME5);
  return true;
}

// ---- Zorie's animations' callbacks ----

void Step5_Lumora::herethereDone() {
  clip("zorie").gotoAndStop("normal");
  requestWish("wantMobile", kBubbleAt);
}

// The call over, the phone is back on its table, out of play.
void Step5_Lumora::talkOnMobileDone() {
  auto& phone = part("mobileMc");
  phone.setVisible(true);
  phone.setMouseEnabled(false);
  loopCntH = 0;
  clip("zorie").gotoAndStop("waitingAnim");
}

void Step5_Lumora::waitingAnimDone() {
  clip("zorie").gotoAndStop("shockAnim");
  playEffects("shockSound");
}

void Step5_Lumora::shockAnimDone() { clip("zorie").gotoAndStop("canUHelp"); }

void Step5_Lumora::canUHelpDone() {
  clip("zorie").gotoAndStop("normal");
  requestWish("wantMakeupBox");  // where the phone's wish floated
}

void registerPhoneCall(Library& library) {
  library.registerClass(Step5_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step5_Lumora>(i); });
  registerWishBubble(library, "CallWishBubble");
  registerPhoneCallActions(library);
}

}  // namespace lumora
