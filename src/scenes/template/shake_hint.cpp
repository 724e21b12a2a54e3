/*
 * Shakes a button through a frame listener on the room: start() notes the resting place, step()
 * moves the button from it and counts, and the last tick or stop() removes the listener. A nonzero
 * listener_ is what marks a jitter as running.
 */
#include "scenes/template/shake_hint.h"

#include "display/device.h"
#include "display/runtime.h"
#include "scenes/template/scene_template.h"

namespace lumora {

// The listener captures this, so it must not outlive the object.
Jitter::~Jitter() { detach(); }

void Jitter::start(SceneTemplate& room, DisplayObject& button, bool sound) {
  stop(Leave::WhereItIs);
  room_ = &room;
  button_ = &button;
  rest_ = {button.x(), button.y()};
  sound_ = sound;
  loopCntV = 0;
  if (sound_) room.playEffects("shakeSound");
  listener_ = room.addEventListener(EventType::EnterFrame, [this](const Event&) { step(); });
}

void Jitter::step() {
  DisplayObject* button = button_.get();
  if (button == nullptr) {
    detach();
    return;
  }
  if (++loopCntV < kTicks) {
    Device& device = room_->runtime().device();
    // Offsets start from rest_, not from the last position, so they never add up.
    button->setPosition(rest_.x + device.random() * kReach, rest_.y + device.random() * kReach);
    return;
  }
  loopCntV = 0;
  button->setPosition(rest_.x, rest_.y);
  if (sound_) room_->playEffects("shakeSoundStop");
  detach();
}

void Jitter::stop(Leave leave) {
  if (!running()) return;
  if (leave == Leave::AtRest) {
    if (DisplayObject* button = button_.get()) button->setPosition(rest_.x, rest_.y);
  }
  loopCntV = 0;
  detach();
}

void Jitter::detach() {
  if (listener_ != 0 && room_ != nullptr) room_->removeEventListener(listener_);
  listener_ = 0;
}

}  // namespace lumora
