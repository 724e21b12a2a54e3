/*
 * Plays sounds through OpenAL, with one worker thread that decodes queued effects and services the
 * voices. A single mutex guards the queue, the voices and the pass counters: callers take it for
 * short steps, and the worker lets go of it while it decodes. settle() waits for that worker, so
 * start() must come first. close() ends the thread before it frees anything, and play() hands out
 * channels that share ownership of the engine.
 */
#include "audio_engine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace lumora {

namespace {

// Long enough to cost nothing, short enough that a quarter-second track buffer and half a
// second of a queued effect never run dry.
constexpr std::chrono::milliseconds kServiceInterval{20};
// Tracks decoded at a time: one going out and one coming in. A third stops the oldest.
constexpr std::size_t kMaxStreams = 2;

// The caller's handle to one voice. It takes the engine's lock for each call because the worker
// services the same voice, and its share of the engine keeps that lock alive as long as the
// handle.
class AlChannel final : public SoundChannel {
 public:
  AlChannel(std::shared_ptr<AudioEngine> engine, std::shared_ptr<AlVoice> voice)
      : engine_(std::move(engine)), voice_(std::move(voice)) {}

  [[nodiscard]] double position() const override {
    const std::lock_guard guard(engine_->lock());
    return voice_->positionMs();
  }
  [[nodiscard]] bool playing() const override {
    const std::lock_guard guard(engine_->lock());
    return !voice_->done();
  }
  void setVolume(double volume) override {
    const std::lock_guard guard(engine_->lock());
    voice_->setVolume(volume);
  }
  void stop() override {
    const std::lock_guard guard(engine_->lock());
    voice_->stop();
  }

 private:
  std::shared_ptr<AudioEngine> engine_;
  std::shared_ptr<AlVoice> voice_;
};

}  // namespace

AudioEngine::AudioEngine(std::unique_ptr<AlOutput> output) : output_(std::move(output)) {}

AudioEngine::~AudioEngine() { close(); }

void AudioEngine::start() {
  thread_ = std::thread([this] { run(); });
}

void AudioEngine::close() {
  {
    const std::lock_guard guard(mutex_);
    // A second call ends here, as when the destructor follows an explicit close().
    if (closed_) return;
    quit_ = true;
  }
  wake_.notify_all();
  // Joined without holding the lock, which the worker needs in order to see quit_ and leave run().
  if (thread_.joinable()) thread_.join();
  const std::lock_guard guard(mutex_);
  // Voices stop before the buffers are deleted, because OpenAL refuses to delete a buffer still
  // attached to a source. The output goes only after the last AL call.
  for (const auto& voice : voices_) voice->stop();
  voices_.clear();
  for (const auto& effect : decoded_) alDeleteBuffers(1, &effect->clip.buffer);
  decoded_.clear();
  toDecode_.clear();
  output_.reset();
  closed_ = true;
  passDone_.notify_all();
}

void AudioEngine::decodeLater(const std::shared_ptr<const AlAsset>& effect) {
  {
    const std::lock_guard guard(mutex_);
    if (quit_) return;
    toDecode_.push_back(effect);
    wakeRequested_ = true;
  }
  wake_.notify_one();
}

bool AudioEngine::makeSource(ALuint& source, double volume, double pan) const {
  // Clears any older error, so that the check below speaks of alGenSources alone.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return false;  // no source left
  // Gains above 1 must be heard as such: the default ceiling is 1.
  alSourcef(source, AL_MAX_GAIN, output_->gainLimit());
  alSourcef(source, AL_GAIN, static_cast<ALfloat>(std::max(0.0, volume)));
  // Pan as a direction in front of the listener: -1 left, 0 ahead, 1 right. Only mono sound
  // takes a direction; a stereo track plays its own channels to the speakers as they are.
  const double x = std::clamp(pan, -1.0, 1.0);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  // The point lies on a circle of radius 1: a pan of 0.6 gives x 0.6 and z -0.8. The distance
  // stays the same at any pan, so it does not alter the loudness.
  alSource3f(source, AL_POSITION, static_cast<ALfloat>(x), 0.0F,
             static_cast<ALfloat>(-std::sqrt(1.0 - x * x)));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return true;
}

std::shared_ptr<SoundChannel> AudioEngine::play(const std::shared_ptr<const AlAsset>& asset,
                                                double volume, double pan, int repeats) {
  std::shared_ptr<AlVoice> voice;
  {
    const std::lock_guard guard(mutex_);
    // A null result means that nothing will play: the engine is closing, the device is lost, the
    // effect is broken, or no source or voice could be made.
    if (quit_ || lost_) return nullptr;
    if (!asset->streamed() && asset->clip.state == AlAsset::State::kBroken) return nullptr;
    ALuint source = 0;
    if (!makeSource(source, volume, pan)) return nullptr;
    if (asset->streamed()) {
      // Makes room before the new track exists: with a limit of 2, one running stream may stay and
      // older ones stop.
      retireStreamsBeyond(kMaxStreams - 1);
      voice = StreamVoice::make(asset, source, repeats);
    } else {
      auto clip = std::make_shared<ClipVoice>(asset, source, repeats);
      clip->startIfReady();  // a decoded effect starts before play() returns
      if (asset->clip.state == AlAsset::State::kWaiting) prioritise(asset);
      voice = clip;
    }
    if (!voice) {
      alDeleteSources(1, &source);
      return nullptr;
    }
    voices_.push_back(voice);
    // Set under the lock, so the request is not lost when the worker is busy and not yet waiting.
    wakeRequested_ = true;
  }
  wake_.notify_one();
  return std::make_shared<AlChannel>(shared_from_this(), voice);
}

void AudioEngine::retireStreamsBeyond(std::size_t kept) {
  auto streams = static_cast<std::size_t>(std::count_if(
      voices_.begin(), voices_.end(), [](const auto& v) { return v->streamed() && !v->done(); }));
  for (const auto& voice : voices_) {  // oldest first
    if (streams <= kept) return;
    if (voice->streamed() && !voice->done()) {
      voice->stop();
      --streams;
    }
  }
}

void AudioEngine::prioritise(const std::shared_ptr<const AlAsset>& effect) {
  const auto found = std::find(toDecode_.begin(), toDecode_.end(), effect);
  // Nothing to move when the effect is already first, or is absent because the worker has taken it
  // for decoding.
  if (found == toDecode_.begin() || found == toDecode_.end()) return;
  toDecode_.erase(found);
  toDecode_.push_front(effect);
}

void AudioEngine::stopAll() {
  const std::lock_guard guard(mutex_);
  for (const auto& voice : voices_) voice->stop();
  voices_.clear();
}

void AudioEngine::render(std::span<float> stereo) {
  const std::lock_guard guard(mutex_);
  if (closed_) {
    std::fill(stereo.begin(), stereo.end(), 0.0F);
    return;
  }
  output_->render(stereo);
}

void AudioEngine::settle() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (quit_) return;
    // If pass 7 is under way, the target is 8, since pass 7 may have gone by what was queued just
    // now. A pass decodes at most one effect, hence the loop until the queue is empty.
    const std::uint64_t target = passesStarted_ + 1;  // a whole pass that starts after now
    wakeRequested_ = true;
    wake_.notify_one();
    passDone_.wait(lock, [&] { return passesDone_ >= target || quit_; });
    if (toDecode_.empty()) return;
  }
}

void AudioEngine::run() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    const auto woken = [&] { return wakeRequested_ || quit_; };
    // With effects queued the worker does not wait at all. With voices alone it wakes at each
    // interval, and with neither it sleeps until asked.
    if (toDecode_.empty()) {
      if (voices_.empty()) {
        wake_.wait(lock, woken);
      } else {
        wake_.wait_for(lock, kServiceInterval, woken);
      }
    }
    if (quit_) break;
    // Cleared before the work, so that a request arriving while the pass has released the lock
    // brings another pass.
    wakeRequested_ = false;
    ++passesStarted_;
    decodeNext(lock);
    serviceVoices(lock);
    ++passesDone_;
    passDone_.notify_all();
  }
}

void AudioEngine::decodeNext(std::unique_lock<std::mutex>& lock) {
  if (toDecode_.empty()) return;
  const std::shared_ptr<const AlAsset> effect = toDecode_.front();
  toDecode_.pop_front();

  // Decoding runs unlocked so that play() and render() need not wait for it. The effect is off the
  // queue and held by the local pointer, and its clip is written only once the lock is back.
  lock.unlock();
  std::optional<PcmClip> pcm = OggDecoder::decodeAll(effect->file());
  lock.lock();

  AlAsset::Clip& clip = effect->clip;
  if (!pcm) {
    clip.state = AlAsset::State::kBroken;
    return;
  }
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const ALenum format = pcm->format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto bytes = static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t));
  alBufferData(buffer, format, pcm->samples.data(), bytes, pcm->format.rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    clip.state = AlAsset::State::kBroken;
    return;
  }
  // State and buffer change together under the lock, so whoever sees kReady there also finds the
  // buffer. The entry in decoded_ lets close() delete it.
  clip = {AlAsset::State::kReady, buffer, static_cast<ALsizei>(pcm->frames()), pcm->format.rate};
  decoded_.push_back(effect);
}

void AudioEngine::serviceVoices(std::unique_lock<std::mutex>& lock) {
  if (!output_->connected()) {
    lost_ = true;
    for (const auto& voice : voices_) voice->stop();
  }
  // A snapshot: a stream lets go of the lock while it decodes, and play() may add voices then.
  const std::vector<std::shared_ptr<AlVoice>> voices = voices_;
  for (const auto& voice : voices) voice->service(lock);
  // Erases from the live list, not the snapshot, so voices added during the pass are kept unless
  // they are done.
  std::erase_if(voices_, [](const auto& voice) { return voice->done(); });
}

}  // namespace lumora
