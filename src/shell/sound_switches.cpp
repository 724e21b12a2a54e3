/*
 * One switch class serves both music and effects: a `Kind` supplies the part names, the shared
 * flag and the volume setter as member pointers. The action on frame 1 calls made(), which hooks
 * up the click and moves to the frame that matches the flag. From then on a click moves the frame,
 * the master volume and the flag together.
 */
#include "shell/sound_switches.h"

#include "display/library.h"
#include "shell/audio/sound_controller.h"
#include "shell/pause_screen.h"
#include "shell/shell_parts.h"

namespace lumora {

namespace {

constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;
constexpr int kOnVolume = 60;

// A switch keeps only a reference to its `Kind`, so these must live as long as the program and not
// be temporaries.
const SoundSwitch::Kind kMusic{"s1", "s2", &SharedState::musicOff,
                               &SoundController_Lumora::setMusicVolume};
const SoundSwitch::Kind kEffects{"s3", "s4", &SharedState::soundOff,
                                 &SoundController_Lumora::setSoundVolume};

}  // namespace

SoundSymbol_Lumora::SoundSymbol_Lumora(const Init& init) : SoundSwitch(init, kMusic) {}
SoundSymbol1_Lumora::SoundSymbol1_Lumora(const Init& init) : SoundSwitch(init, kEffects) {}

void registerSoundSwitches(Library& library) {
  library.registerClass(SoundSymbol_Lumora::kSymbol, [](const Clip::Init& i) {
    return std::make_shared<SoundSymbol_Lumora>(i);
  });
  library.registerClass(SoundSymbol1_Lumora::kSymbol, [](const Clip::Init& i) {
    return std::make_shared<SoundSymbol1_Lumora>(i);
  });
  for (const char* symbol : {SoundSymbol_Lumora::kSymbol, SoundSymbol1_Lumora::kSymbol}) {
    library.registerAction(symbol, 1, [](Clip& self) {
      if (auto* s = dynamic_cast<SoundSwitch*>(&self)) s->made();
    });
  }
}

void SoundSwitch::made() {
  if (made_) return;  // frame 1 is entered again whenever the switch is turned on
  made_ = true;
  addEventListener(EventType::Click, [this](const Event& e) { onClick(e); });
  setButtonMode(true);
  // This also halts the timeline; a new clip plays, and would run on from frame 1 to the off
  // frame.
  gotoAndStop(sharedState(*this).*kind_.flag ? kOffFrame : kOnFrame);
}

void SoundSwitch::onClick(const Event& e) {
  // The pause screen's switches only set the flags, which it does itself.
  for (const DisplayObject* o = parent(); o != nullptr; o = o->parent()) {
    if (dynamic_cast<const PauseScreen_Lumora*>(o) != nullptr) return;
  }
  const std::string control = controlOf(e, *this, {kind_.offPart, kind_.onPart});
  if (control.empty()) return;
  // For music, a click on s1 gives frame 2, volume 0 and musicOff true; s2 gives frame 1, volume
  // 60 and false. Without a sound controller the frame and flag still change.
  const bool off = control == kind_.offPart;
  gotoAndStop(off ? kOffFrame : kOnFrame);
  if (auto* sound = soundOf(*this)) (sound->*kind_.setMaster)(off ? 0 : kOnVolume);
  sharedState(*this).*kind_.flag = off;
}

}  // namespace lumora
