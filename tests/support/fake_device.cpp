#include "support/fake_device.h"

namespace lumora::test {

namespace {

class NamedAsset final : public SoundAsset {
 public:
  explicit NamedAsset(std::string n) : name_(std::move(n)) {}
  [[nodiscard]] const std::string& name() const override { return name_; }

 private:
  std::string name_;
};

// A channel that is always at its start: silent and never advancing.
class StillChannel final : public SoundChannel {
 public:
  [[nodiscard]] double position() const override { return 0; }
  [[nodiscard]] bool playing() const override { return !stopped_; }
  void setVolume(double /*volume*/) override {}
  void stop() override { stopped_ = true; }

 private:
  bool stopped_ = false;
};

}  // namespace

std::shared_ptr<const SoundAsset> SilentAudio::sound(const std::string& asset, bool /*music*/) {
  return std::make_shared<NamedAsset>(asset);
}

std::shared_ptr<SoundChannel> SilentAudio::play(const std::shared_ptr<const SoundAsset>& /*sound*/,
                                                double /*volume*/, double /*pan*/,
                                                int /*repeats*/) {
  return std::make_shared<StillChannel>();
}

}  // namespace lumora::test
