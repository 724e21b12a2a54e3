/*
 * Hands out assets by name and passes playback to one AudioEngine, held through a shared pointer.
 * That pointer is null when no output opened, so the members that use the engine test it first and
 * otherwise do nothing, give null or fill with silence. An asset from sound() can be played only
 * on the device that made it.
 */
#include "openal_audio.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "audio_engine.h"

namespace lumora {

namespace {

constexpr std::array<char, 4> kOggMagic{'O', 'g', 'g', 'S'};

// A plain name: nothing that could reach outside the sound folder.
bool plainName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

bool startsLikeOgg(const std::filesystem::path& file) {
  // A file that is missing or shorter than four bytes makes the read fail, which counts as not
  // Ogg.
  std::ifstream in(file, std::ios::binary);
  std::array<char, 4> head{};
  return in.read(head.data(), head.size()) && head == kOggMagic;
}

std::shared_ptr<AudioEngine> startEngine(std::unique_ptr<AlOutput> output) {
  if (!output) return nullptr;
  auto engine = std::make_shared<AudioEngine>(std::move(output));
  engine->start();
  return engine;
}

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(std::filesystem::path soundDir,
                                               const char* deviceName) {
  return std::unique_ptr<OpenAlAudio>(
      new OpenAlAudio(std::move(soundDir), startEngine(AlOutput::openSystem(deviceName))));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback(std::filesystem::path soundDir, int rate) {
  return std::unique_ptr<OpenAlAudio>(
      new OpenAlAudio(std::move(soundDir), startEngine(AlOutput::openLoopback(rate))));
}

OpenAlAudio::OpenAlAudio(std::filesystem::path soundDir, std::shared_ptr<AudioEngine> engine)
    : soundDir_(std::move(soundDir)), engine_(std::move(engine)) {}

OpenAlAudio::~OpenAlAudio() {
  // Closed explicitly because the engine is shared: dropping this pointer alone would not end it
  // while another holder remains.
  if (engine_) engine_->close();
}

std::shared_ptr<const SoundAsset> OpenAlAudio::sound(const std::string& asset, bool music) {
  if (!engine_) return nullptr;
  const auto key = std::make_pair(asset, music);
  // A stored null is an answer too: a name that failed once stays null for this device, even if
  // its file appears later.
  if (const auto known = assets_.find(key); known != assets_.end()) return known->second;

  std::shared_ptr<const AlAsset> made;
  const std::filesystem::path file = soundDir_ / (asset + ".ogg");
  // The name is checked first, so a refused one never gets its path opened.
  if (plainName(asset) && startsLikeOgg(file)) {
    made = std::make_shared<const AlAsset>(engine_.get(), asset, file, music);
    if (!music) engine_->decodeLater(made);
  }
  assets_.emplace(key, made);
  return made;
}

std::shared_ptr<SoundChannel> OpenAlAudio::play(const std::shared_ptr<const SoundAsset>& sound,
                                                double volume, double pan, int repeats) {
  // The cast gives null for a null sound or another kind of asset.
  const auto asset = std::dynamic_pointer_cast<const AlAsset>(sound);
  if (!engine_ || !asset || asset->owner() != engine_.get()) return nullptr;
  return engine_->play(asset, volume, pan, repeats);
}

void OpenAlAudio::stopAll() {
  if (engine_) engine_->stopAll();
}

void OpenAlAudio::render(std::span<float> stereo) {
  if (engine_) {
    engine_->render(stereo);
  } else {
    std::fill(stereo.begin(), stereo.end(), 0.0F);
  }
}

void OpenAlAudio::settle() {
  if (engine_) engine_->settle();
}

}  // namespace lumora
