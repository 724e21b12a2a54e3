// The audio engine: one OpenAL output, the effects decoded on it and the voices playing on it,
// and the thread that does the slow work so that the game's thread never waits for it.
//
// The engine's thread decodes effects in the order they were asked for (one about to be played
// goes first), opens and feeds every playing track, and reaps voices that have ended. It wakes
// when asked and every 20 ms while anything plays; it holds the lock only for OpenAL calls,
// never while it decodes. Every OpenAL call of the engine is made under that one lock.
//
// At most two tracks are decoded at a time; starting a third stops the oldest one.
//
// Channels keep the engine alive; after close() they are silent and report where they stopped.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "al_output.h"
#include "al_voice.h"
#include "display/device.h"

namespace lumora {

class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
 public:
  explicit AudioEngine(std::unique_ptr<AlOutput> output);
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;
  AudioEngine(AudioEngine&&) = delete;
  AudioEngine& operator=(AudioEngine&&) = delete;
  ~AudioEngine();

  void start();  // the thread; separate from construction so that it never sees half an engine
  // Stops the thread and every voice, frees every buffer and closes the output. Idempotent.
  void close();

  void decodeLater(const std::shared_ptr<const AlAsset>& effect);
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const AlAsset>& asset, double volume,
                                     double pan, int repeats);
  void stopAll();
  void render(std::span<float> stereo);
  // Returns once the thread has decoded every effect asked for and topped up every voice.
  void settle();

  std::mutex& lock() { return mutex_; }

 private:
  void run();
  void decodeNext(std::unique_lock<std::mutex>& lock);
  void serviceVoices(std::unique_lock<std::mutex>& lock);
  void prioritise(const std::shared_ptr<const AlAsset>& effect);
  void retireStreamsBeyond(std::size_t kept);  // stops the oldest tracks until `kept` are left
  [[nodiscard]] bool makeSource(ALuint& source, double volume, double pan) const;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable passDone_;
  std::unique_ptr<AlOutput> output_;
  std::deque<std::shared_ptr<const AlAsset>> toDecode_;
  std::vector<std::shared_ptr<const AlAsset>> decoded_;  // they hold OpenAL buffers
  std::vector<std::shared_ptr<AlVoice>> voices_;         // every voice not yet done
  std::thread thread_;
  std::uint64_t passesStarted_ = 0;
  std::uint64_t passesDone_ = 0;
  bool wakeRequested_ = false;
  bool quit_ = false;
  bool closed_ = false;
  bool lost_ = false;  // the sound card went away: silence from then on
};

}  // namespace lumora
