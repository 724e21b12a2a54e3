// The settings screen's music and sound switches. Frame 1 shows the sound on, frame 2 off. A
// click on the off part sets the master to 0 and the player's flag; a click on the on part sets
// the master to 60 and clears the flag. The change is heard at once.
//
// Guarantees: a switch shows its flag as it was when the switch was made, and listens once.
#pragma once

#include "display/clip.h"

namespace lumora {

class Library;
struct SharedState;
class SoundController_Lumora;

void registerSoundSwitches(Library& library);

class SoundSwitch : public Clip {
 public:
  struct Kind {
    const char* offPart;
    const char* onPart;
    bool SharedState::*flag;
    void (SoundController_Lumora::*setMaster)(int);
  };
  SoundSwitch(const Init& init, const Kind& kind) : Clip(init), kind_(kind) {}

  // Run by the switch's first frame: listen, show a hand, show the flag.
  void made();

 private:
  void onClick(const Event& e);
  const Kind& kind_;
  bool made_ = false;
};

class SoundSymbol_Lumora final : public SoundSwitch {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "SoundSymbol_Lumora";
  explicit SoundSymbol_Lumora(const Init& init);
};

class SoundSymbol1_Lumora final : public SoundSwitch {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr const char* kSymbol = "SoundSymbol1_Lumora";
  explicit SoundSymbol1_Lumora(const Init& init);
};

}  // namespace lumora
