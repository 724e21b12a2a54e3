// Home's story, wish by wish, at the template's hooks.
#include "scenes/home_hub/home.h"

#include "display/library.h"
#include "scenes/template/wish_bubble.h"
#include "shell/audio/sound_controller.h"

namespace lumora {
namespace {

// Where the wish bubble floats: over Zorie standing, over the sofa (mirrored, so that its tail
// turns to her), over the bunny, and over the floor.
constexpr Point kOverStanding{432.3, 134.2};
constexpr Point kOverSofa{451.35, 108.2};
constexpr Point kOverBunny{354.3, 322.25};
constexpr Point kOverFloor{664.35, 172};
constexpr bool kMirrored = true;

constexpr int kBarAtLastLaugh = 100;

LevelConstants homeConstants() {
  LevelConstants c;  // the template's reference values are home's
  c.blankList = {"zorie1", "zorie2", "rab", "rab1"};
  c.pickSources = {"remoteMc", "ballMc", "mobileMc"};
  c.dropPlaces = {"hitZorie1Place", "hitSwitchPlace", "hitZorie2Place"};
  c.zorieDrops = {{"wantSofa", "hitZorie1Place", "zorie1"},
                  {"wantFloor", "hitZorie2Place", "zorie2"}};
  c.receivers = {{"DremoteMc", "zorie1", "wantRemoteOn", "zorie1", "startTvAnim"},
                 {"DremoteMc", "zorie1", "wantRemoteOff", "zorie1", "offTvAnim"},
                 {"DballMc", "zorie1", "wantBunnyBall", "rab", "blank"},
                 {"DballMc", "zorie2", "wantBall", "zorie2", "playWithBall"},
                 {"DmobileMc", "zorie2", "wantMobile", "zorie2", "talkMobile"}};
  c.moodExemptWishes = {"wantBunnyBall"};
  return c;
}

}  // namespace

Step1_Lumora::Step1_Lumora(const Init& init) : SceneTemplate(init, homeConstants()) {}

void Step1_Lumora::decideFirstAction() { requestWish("wantSofa", kOverStanding); }

void Step1_Lumora::onWishSettled(const std::string& wish) {
  if (wish == "wantSofa") {
    hand1Position("zorieLbl");
  } else if (wish == "wantOnSwitch" || wish == "wantOffSwitch") {
    hand1Position("switchLbl");
    part("hitSwitchPlace").setMouseEnabled(true);
  } else if (wish == "wantRemoteOn" || wish == "wantRemoteOff") {
    hand1Position("remoteLbl");
    part("remoteMc").setMouseEnabled(true);
  } else if (wish == "wantBunnyBall" || wish == "wantBall") {
    part("ballMc").setMouseEnabled(true);
  } else if (wish == "wantMobile") {
    part("mobileMc").setMouseEnabled(true);
  }
  // "wantFloor" needs nothing: Zorie on the sofa has taken presses since she sat down.
}

bool Step1_Lumora::pressCase(const std::string& name) {
  if (name == "zorie" && nextActionH == "wantSofa") {
    return liftZorie(name, "hitZorie1Place", "zorie1Lbl");
  }
  if (name == "zorie1" && nextActionH == "wantFloor") {
    return liftZorie(name, "hitZorie2Place", "zorie2Lbl");
  }
  if (name == "hitSwitchPlace") {
    pressSwitch();
    return true;
  }
  return SceneTemplate::pressCase(name);
}

// The wall switch: on for "wantOnSwitch" (the TV's red lamp lights), off for "wantOffSwitch"
// (the cartoon stops, the bunny leaves the ball and sits again, the ball is back on the floor).
void Step1_Lumora::pressSwitch() {
  const bool on = nextActionH == "wantOnSwitch";
  if (!(on || nextActionH == "wantOffSwitch") || currentZorie.get() != &clip("zorie1") ||
      clip("bubbleH").currentLabel() != "canAct") {
    return;
  }
  meetWish();
  part("hitSwitchPlace").setMouseEnabled(false);
  clip("switchBtn").gotoAndStop(on ? 2 : 1);
  clip("redMc").gotoAndStop(on ? 2 : 1);
  playEffects("switchSound");
  if (!on) playEffects("frogSoundStop");
  clip("zorie1").gotoAndStop("normal");
  if (on) {
    requestWish("wantRemoteOn", kOverSofa, kMirrored);
    return;
  }
  requestWish("wantFloor", kOverSofa, kMirrored);
  clip("rab1").gotoAndStop("blank");
  clip("rab").gotoAndStop("normal");
  showTaking("ballMc", false);
}

bool Step1_Lumora::remoteWished() const {
  return (nextActionH == "wantRemoteOn" || nextActionH == "wantRemoteOff") &&
         clip("bubbleH").currentLabel() == "canAct";
}

// While the remote is carried the hand that pointed at it has nothing to show.
void Step1_Lumora::actProp() {
  if (remoteWished() && dragObject != nullptr && dragObject->name() == "DremoteMc") {
    hand1Position("blank");
  }
}

void Step1_Lumora::onReturned() {
  if (remoteWished() && dragObject != nullptr && dragObject->name() == "DremoteMc") {
    hand1Position("remoteLbl");
  }
}

void Step1_Lumora::beforeReceived(const Receiver& r) {
  if (r.copy == "DmobileMc") playEffects("mobileSoundStop");
}

void Step1_Lumora::onReceived(const Receiver& r) {
  if (r.receiver == "rab") {
    loopCntH = 0;
    clip("rab1").gotoAndPlay("rabBallLoop");
  } else if (r.copy == "DballMc") {
    loopCntH = 0;
    clip("rab").gotoAndStop("blank");
  }
}

void Step1_Lumora::onZoriePlaced(const ZorieDrop& d) {
  if (d.wish == "wantSofa") {
    requestWish("wantOnSwitch", kOverSofa, kMirrored);
  } else {
    requestWish("wantBall", kOverFloor);
  }
}

void Step1_Lumora::armedWaitDone() { clip("rab").gotoAndPlay("comeOutSide"); }

bool Step1_Lumora::celebrationEnded() {
  if (clip("zorie1").currentLabel() == "clapFrBall") {
    if (auto* s = sound()) {
      s->stopSound(SoundController_Lumora::SOUND_CLAP);
      s->stopSound(SoundController_Lumora::SOUND_LAUGH);
    }
    stopMoodClock();
    clip("zorie1").gotoAndStop("normal");
    requestWish("wantRemoteOff", kOverSofa, kMirrored);
    return true;
  }
  if (closingLaughShown("zorie2")) {
    endChapter();
    return true;
  }
  return false;
}

void Step1_Lumora::showTaking(const std::string& source, bool takesPresses) {
  auto& s = part(source);
  s.setVisible(true);
  s.setMouseEnabled(takesPresses);
}

// ---- The animations' callbacks ----

// The remote pressed: after the TV came on Zorie watches and the bunny is on its way; after it
// went to standby she wants it switched off.
void Step1_Lumora::startTvAnimDone() {
  showTaking("remoteMc", false);
  if (nextActionH == "wantRemoteOn") {
    clip("zorie1").gotoAndStop("normalTv");
    armWait();
  } else {
    clip("zorie1").gotoAndStop("normal");
    requestWish("wantOffSwitch", std::nullopt, kMirrored);
  }
}

void Step1_Lumora::comeOutSideDone() {
  clip("zorie1").gotoAndStop("hiBunny");
  clip("rab").gotoAndStop("lookAtZorie");
}

void Step1_Lumora::hiBunnyDone() {
  clip("zorie1").gotoAndStop("normalTv");
  auto& bunny = clip("rab");
  bunny.setMouseEnabled(true);
  bunny.setMouseChildren(false);
  requestWish("wantBunnyBall", kOverBunny);
}

void Step1_Lumora::rabBallLoopDone() {
  clip("rab1").gotoAndStop("rabBallLoop1");
  clip("zorie1").gotoAndStop("clapFrBall");
  playEffects("clap");
  isHappy = true;
}

void Step1_Lumora::playWithBallDone() {
  showTaking("ballMc", false);
  clip("rab").gotoAndStop("normal");
  clip("zorie2").gotoAndStop("lookAtMobile");
}

void Step1_Lumora::lookAtMobileDone() {
  clip("zorie2").gotoAndStop("normal");
  requestWish("wantMobile");
}

void Step1_Lumora::talkMobileDone() {
  clip("zorie2").gotoAndStop("hurraySay");
  playEffects("hurraySound");
}

void Step1_Lumora::hurraySayDone() { clip("zorie2").gotoAndStop("itsTime"); }

// The ending: her last laugh is a celebration that brings up the chapter score panel; from here
// the clock may run out without the chapter being lost.
void Step1_Lumora::itsTimeDone() {
  startClosingLaugh("zorie2");
  clip("gameBar").gotoAndStop(kBarAtLastLaugh);
  endFlag = true;
}

void registerHome(Library& library) {
  library.registerClass(Step1_Lumora::kSymbol,
                        [](const Clip::Init& i) { return std::make_shared<Step1_Lumora>(i); });
  registerWishBubble(library, "HomeWishBubble");
  registerHomeActions(library);
}

}  // namespace lumora
