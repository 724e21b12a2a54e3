/*
 * Records sound requests and play attempts and hands out channels that a test can inspect later.
 * sound() makes an asset that carries only its name, play() copies that name into a FakeChannel,
 * and the queries pick channels by it. Channels join one list in order and nothing here takes them
 * out, so a stopped one can still be found.
 */
#include "support/fake_audio.h"

#include <algorithm>
#include <iterator>

namespace lumora::test {

namespace {

class RecordedAsset final : public SoundAsset {
 public:
  explicit RecordedAsset(std::string n) : name_(std::move(n)) {}
  [[nodiscard]] const std::string& name() const override { return name_; }

 private:
  std::string name_;
};

}  // namespace

std::shared_ptr<const SoundAsset> RecordingAudio::sound(const std::string& asset, bool music) {
  requests.push_back({asset, music});
  if (missing.contains(asset)) return nullptr;
  return std::make_shared<RecordedAsset>(asset);
}

std::shared_ptr<SoundChannel> RecordingAudio::play(const std::shared_ptr<const SoundAsset>& sound,
                                                   double volume, double pan, int repeats) {
  ++playAttempts;
  if (!sound || refuseChannels) return nullptr;
  // The list and the caller share the channel, so a test sees the game's stop() and volume changes
  // even after the game has let go of it.
  channels.push_back(std::make_shared<FakeChannel>(sound->name(), volume, pan, repeats));
  return channels.back();
}

void RecordingAudio::stopAll() {
  ++stopAlls;
  for (const auto& channel : channels) channel->stop();
}

void RecordingAudio::advance(double ms) {
  for (const auto& channel : channels) {
    // A stopped or ended channel keeps its last position.
    if (channel->playing()) channel->positionMs += ms;
  }
}

std::vector<std::shared_ptr<FakeChannel>> RecordingAudio::channelsOf(
    const std::string& asset) const {
  std::vector<std::shared_ptr<FakeChannel>> found;
  std::copy_if(channels.begin(), channels.end(), std::back_inserter(found),
               [&](const auto& channel) { return channel->asset == asset; });
  return found;
}

std::vector<std::shared_ptr<FakeChannel>> RecordingAudio::playingOf(
    const std::string& asset) const {
  std::vector<std::shared_ptr<FakeChannel>> found = channelsOf(asset);
  std::erase_if(found, [](const auto& channel) { return !channel->playing(); });
  return found;
}

std::size_t RecordingAudio::playingCount() const {
  return static_cast<std::size_t>(std::count_if(
      channels.begin(), channels.end(), [](const auto& channel) { return channel->playing(); }));
}

}  // namespace lumora::test
