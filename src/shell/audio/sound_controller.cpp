/*
 * Builds the tracks and effects from their tables, then passes each request by id to a CustomSound
 * with the master volume of its kind. The last index asked for in each kind steers later calls,
 * such as which track to stop or make louder. Masters are kept as fractions, while volume changes
 * reach the sounds as percentages.
 */
#include "shell/audio/sound_controller.h"

#include <algorithm>

#include "display/device.h"
#include "shell/audio/sound_table.h"

namespace lumora {

namespace {

// A double, so that 60 / kPercent gives 0.6; with an int it would give 0.
constexpr double kPercent = 100;
constexpr int kStartVolume = 60;
constexpr int kMaxMusicVolume = 100;

// The order in which the tracks are made (the win and lose tracks swapped).
constexpr std::array<int, SoundController_Lumora::kMusicCount> kMusicMakingOrder{0, 1, 2, 4, 3,
                                                                                 5, 6, 7, 8, 9};

CustomSound makeSound(AudioDevice& device, const SoundEntry& entry, bool music) {
  CustomSound made(device, device.sound(entry.asset, music));
  made.setCustomVolume(entry.gain);
  made.setLoop(entry.loop);
  return made;
}

}  // namespace

SoundController_Lumora::SoundController_Lumora(AudioDevice& device)
    : soundMaster_(kStartVolume / kPercent), musicMaster_(kStartVolume / kPercent) {
  const auto tracks = musicTable();
  for (const int id : kMusicMakingOrder) musics_[id] = makeSound(device, tracks[id], true);
  // Each effect goes to the slot of its own id, so the table's order doesn't matter, whereas
  // tracks are looked up by position.
  for (const SoundEntry& entry : soundTable()) sounds_[entry.id] = makeSound(device, entry, false);
}

// The starting index of -1 gives null here, so a stop before the first request does nothing.
CustomSound* SoundController_Lumora::music(int id) {
  return id >= 0 && id < kMusicCount ? &musics_[id] : nullptr;
}

CustomSound* SoundController_Lumora::sound(int id) {
  return id >= 0 && id < kSoundCount ? &sounds_[id] : nullptr;
}

void SoundController_Lumora::playSound(int id) {
  CustomSound* effect = sound(id);
  if (effect == nullptr) return;
  currentSoundIndex_ = id;
  effect->playSound(soundMaster_);
}

void SoundController_Lumora::stopSound(int id) {
  if (CustomSound* effect = sound(id)) effect->stopSound();
}

void SoundController_Lumora::stopCurrentSound() { stopSound(currentSoundIndex_); }

void SoundController_Lumora::stopAllSoundEffects() {
  for (CustomSound& effect : sounds_) effect.stopSound();
}

void SoundController_Lumora::playMusic(int id) {
  CustomSound* track = music(id);
  if (track == nullptr) return;
  if (id != currentMusicIndex_) {
    if (CustomSound* current = music(currentMusicIndex_)) current->stopSound();
    track->playSound(musicMaster_);
  }
  // Stopped earlier, or the start just now got no channel: one more try.
  if (!track->holdsChannel()) track->playSound(musicMaster_);
  // Set last, since the comparison and the stop above need the old id. It is set even when no
  // channel was had, so asking again reaches the retry.
  currentMusicIndex_ = id;
}

void SoundController_Lumora::stopMusic(int /*id*/) { stopCurrentMusic(); }

void SoundController_Lumora::stopCurrentMusic() {
  if (CustomSound* current = music(currentMusicIndex_)) current->stopSound();
}

void SoundController_Lumora::stopAllMusics() {
  for (CustomSound& track : musics_) track.stopSound();
}

void SoundController_Lumora::setMusicVolume(int volume) {
  volume = std::clamp(volume, 0, kMaxMusicVolume);
  musicMaster_ = volume / kPercent;
  // Takes the percentage, not musicMaster_, as setVolume() divides by 100 itself: volume 50 with
  // gain 4 gives 50 × 4 / 100 = 2.
  if (CustomSound* current = music(currentMusicIndex_)) current->setVolume(volume);
}

void SoundController_Lumora::setSoundVolume(int volume) {
  volume = std::max(volume, 0);
  soundMaster_ = volume / kPercent;
  for (CustomSound& effect : sounds_) effect.setVolume(volume);
}

}  // namespace lumora
