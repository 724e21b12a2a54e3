#include "story/masher_audio.h"

#include <algorithm>

#include "display/display_object.h"
#include "shell/audio/sound_table.h"

namespace lumora::test {

namespace {

constexpr double kOneShotMs = 1500;  // longer than most effects; the exact length matters not

class NamedAsset final : public SoundAsset {
 public:
  explicit NamedAsset(std::string n) : name_(std::move(n)) {}
  [[nodiscard]] const std::string& name() const override { return name_; }

 private:
  std::string name_;
};

}  // namespace

class MashAudio::Channel final : public SoundChannel {
 public:
  Channel(std::string assetName, bool loops) : asset(std::move(assetName)), loop(loops) {}
  [[nodiscard]] double position() const override { return positionMs; }
  [[nodiscard]] bool playing() const override { return !stopped && !ended; }
  void setVolume(double /*volume*/) override {}
  void stop() override { stopped = true; }

  const std::string asset;
  const bool loop;
  double positionMs = 0;
  bool stopped = false;
  bool ended = false;
};

MashAudio::MashAudio() {
  // play() tells tracks from effects by these names alone; the music flag of sound() is ignored.
  for (const SoundEntry& track : musicTable()) tracks_.insert(track.asset);
}

std::shared_ptr<const SoundAsset> MashAudio::sound(const std::string& asset, bool /*music*/) {
  return std::make_shared<NamedAsset>(asset);
}

std::shared_ptr<SoundChannel> MashAudio::play(const std::shared_ptr<const SoundAsset>& sound,
                                              double /*volume*/, double /*pan*/, int repeats) {
  if (!sound) return nullptr;
  auto channel = std::make_shared<Channel>(sound->name(), repeats > 0);
  live_.push_back(channel);
  if (channel->loop && !tracks_.contains(channel->asset) && roomShown_) {
    const Room shown = roomShown_();
    if (!shown.room.expired() || shown.building) {
      // The owner is held weakly, since a strong pointer would keep a dropped room alive.
      loops_.push_back({channel, shown.room, shown.level, shown.building});
    }
  }
  return channel;
}

void MashAudio::stopAll() {
  for (const auto& channel : live_) channel->stop();
}

void MashAudio::advance(double ms) {
  for (const auto& channel : live_) {
    if (!channel->playing()) continue;
    channel->positionMs += ms;
    // At 40 ms a tick a one-shot ends on the 38th tick (1520 ms); a loop ends only by stop().
    if (!channel->loop && channel->positionMs >= kOneShotMs) channel->ended = true;
  }
  std::erase_if(live_, [](const auto& channel) { return !channel->playing(); });
  std::erase_if(loops_, [](const Loop& loop) { return !loop.channel->playing(); });
}

void MashAudio::settleOwners() {
  if (!roomShown_) return;
  for (Loop& loop : loops_) {
    if (!loop.ownerPending) continue;
    const Room shown = roomShown_();
    if (shown.building) continue;
    // With no room shown by now the owner is empty, and outlivedLoop() reports the loop.
    loop.room = shown.room;
    loop.level = shown.level;
    loop.ownerPending = false;
  }
}

std::string MashAudio::outlivedLoop(const DisplayObject* roomShown) const {
  for (const Loop& loop : loops_) {
    if (!loop.channel->playing() || loop.ownerPending) continue;
    // A dropped owner locks to null, which must not pass as a match when roomShown is null too.
    const auto owner = loop.room.lock();
    if (owner && owner.get() == roomShown) continue;
    return "the looping effect " + loop.channel->asset + " started in level " +
           std::to_string(loop.level) + " still sounds after that room was dropped";
  }
  return {};
}

}  // namespace lumora::test
