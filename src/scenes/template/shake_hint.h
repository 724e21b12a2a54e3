// The shake hint: while a menu waits for the player, the waiting clock that would step Zorie's
// mood jitters one of the menu's buttons instead, every 50 ticks. A jitter runs on the room's own
// frame listener, so it also runs under the pause screen and always ends after its 30 ticks.
#pragma once

#include <memory>

#include "display/display_object.h"
#include "display/held.h"

namespace lumora {

class SceneTemplate;

// One button jittering: moved to its resting place plus up to 5 points right and down, anew each
// tick, and put back on the 30th, with the shaking sound meanwhile.
class Jitter {
 public:
  static constexpr int kTicks = 30;
  static constexpr double kReach = 5;

  Jitter() = default;
  Jitter(const Jitter&) = delete;
  Jitter& operator=(const Jitter&) = delete;
  Jitter(Jitter&&) = delete;
  Jitter& operator=(Jitter&&) = delete;
  ~Jitter();

  // Starts `button` jittering from where it stands now (a jitter under way stops first, where it
  // is). `sound`: whether it asks for the shaking sound.
  void start(SceneTemplate& room, DisplayObject& button, bool sound = true);
  // Ends a jitter under way: back on its resting place, or left where its last tick put it.
  enum class Leave : std::uint8_t { AtRest, WhereItIs };
  void stop(Leave leave);
  [[nodiscard]] bool running() const { return listener_ != 0; }
  [[nodiscard]] int ticks() const { return loopCntV; }
  void setSound(bool sound) { sound_ = sound; }

  int loopCntV = 0;  // NOLINT(readability-identifier-naming): ticks of the jitter under way

 private:
  void step();
  void detach();

  SceneTemplate* room_ = nullptr;
  Held<DisplayObject> button_;
  Point rest_;
  bool sound_ = true;
  ListenerId listener_ = 0;
};

}  // namespace lumora
