#include "shell/audio/custom_sound.h"

#include "display/device.h"

namespace lumora {

namespace {

constexpr double kPercent = 100;

}  // namespace

CustomSound::CustomSound(AudioDevice& device, std::shared_ptr<const SoundAsset> asset)
    : device_(&device), asset_(std::move(asset)) {}

void CustomSound::setCustomVolume(double gain) { customVolumeMax_ = gain; }

void CustomSound::setLoop(bool loop) { isLooping_ = loop; }

bool CustomSound::loopRunning() const {
  // A loop whose channel ended (a broken file, a lost device) no longer runs: it may start again.
  return channel_->position() != 0 && channel_->playing();
}

void CustomSound::playSound(double master) {
  if (!transform_) transform_ = Transform{customVolumeMax_, 0};
  transform_->volume = master * customVolumeMax_;
  if (channel_) {
    if (isLooping_ && loopRunning()) return;
    stopSound();  // a one-shot starts over; a loop not yet under way is replaced, not doubled
  }
  if (device_ == nullptr || !asset_) return;
  channel_ =
      device_->play(asset_, transform_->volume, transform_->pan, isLooping_ ? kLoopRepeats : 0);
}

void CustomSound::stopSound() {
  if (!channel_) return;
  channel_->stop();
  channel_.reset();
}

void CustomSound::setVolume(double percent) {
  if (!channel_) return;
  transform_->volume = percent * customVolumeMax_ / kPercent;
  channel_->setVolume(transform_->volume);
}

}  // namespace lumora
