// A voice is one playback on one OpenAL source: an effect decoded once and queued pass after
// pass, or a track decoded a little ahead into a few buffers. The audio engine owns the voices;
// a channel handed to the game holds one too and may outlive the engine.
//
// Every member runs under the engine's lock, except where a comment says otherwise. Queued
// passes follow one another without a gap, so a loop has no step at its seam.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "display/device.h"
#include "ogg_decoder.h"

namespace lumora {

// An asset of the device: its file and, for an effect, the decoded sound once it is ready.
class AlAsset final : public SoundAsset {
 public:
  enum class State : std::uint8_t { kWaiting, kReady, kBroken };

  // `owner` is the engine that made the asset: an asset is played only on its own engine.
  AlAsset(const void* owner, std::string name, std::filesystem::path file, bool streamed)
      : owner_(owner), name_(std::move(name)), file_(std::move(file)), streamed_(streamed) {}
  [[nodiscard]] const void* owner() const { return owner_; }
  [[nodiscard]] const std::string& name() const override { return name_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  [[nodiscard]] bool streamed() const { return streamed_; }

  // An effect's decoded sound, filled in by the engine's thread (under the lock).
  struct Clip {
    State state = State::kWaiting;
    ALuint buffer = 0;
    ALsizei frames = 0;
    int rate = 0;
  };
  mutable Clip clip;  // the asset is handed out as const; its decoding is the engine's business

 private:
  const void* owner_;
  std::string name_;
  std::filesystem::path file_;
  bool streamed_;
};

class AlVoice {
 public:
  AlVoice(std::shared_ptr<const AlAsset> asset, ALuint source, int repeats);
  AlVoice(const AlVoice&) = delete;
  AlVoice& operator=(const AlVoice&) = delete;
  AlVoice(AlVoice&&) = delete;
  AlVoice& operator=(AlVoice&&) = delete;
  virtual ~AlVoice() = default;

  // One round of upkeep by the engine's thread: start when ready, queue more, notice the end.
  // A stream lets go of `lock` while it decodes.
  virtual void service(std::unique_lock<std::mutex>& lock) = 0;

  [[nodiscard]] bool done() const { return done_; }
  [[nodiscard]] bool streamed() const { return asset_->streamed(); }
  [[nodiscard]] double positionMs() const;
  void setVolume(double volume);
  void stop();  // for good: the source and the voice's buffers go back to OpenAL

 protected:
  void queue(ALuint buffer, ALsizei frames);
  // Takes the buffers OpenAL has played off the queue and counts them as played. A round of
  // upkeep calls it before it queues anything.
  void reclaim();
  // Called after a round has queued what it has: (re)starts the source if it is not playing
  // while sound is queued, at the start and after it ran dry because the engine's thread fell
  // behind.
  void keepPlaying();
  void finish() { stop(); }
  [[nodiscard]] bool hasQueue() const { return !queued_.empty(); }
  [[nodiscard]] std::int64_t queuedFrames() const { return queuedFrames_; }
  [[nodiscard]] std::size_t queuedBuffers() const { return queued_.size(); }
  void setRate(int rate) { rate_ = rate; }
  virtual void recycle(const std::vector<ALuint>& /*played*/) {}
  virtual void releaseBuffers() {}

  std::shared_ptr<const AlAsset> asset_;
  ALuint source_;
  int passesLeft_;  // passes still to be queued (an effect) or decoded (a track)

 private:
  void unqueue(ALint count);  // the `count` oldest buffers, as played

  std::deque<ALsizei> queued_;     // frames of each queued buffer, oldest first
  std::size_t fresh_ = 0;          // buffers queued in this round of upkeep
  std::int64_t queuedFrames_ = 0;  // their sum
  std::int64_t framesDone_ = 0;    // frames of the buffers already taken off the queue
  int rate_ = 0;
  double finalMs_ = 0;
  bool done_ = false;
};

// An effect: the asset's one buffer, queued as many times as it plays.
class ClipVoice final : public AlVoice {
 public:
  using AlVoice::AlVoice;
  void service(std::unique_lock<std::mutex>& lock) override;
  // Starts at once if the asset is decoded; otherwise service() starts it once it is.
  void startIfReady();

 private:
  void topUp();
  bool started_ = false;
};

// A track, decoded from its file a quarter of a second at a time into a few buffers of its own.
class StreamVoice final : public AlVoice {
 public:
  static constexpr int kBuffers = 4;
  static constexpr double kBufferSeconds = 0.25;

  // Null when OpenAL has no buffers left.
  static std::shared_ptr<StreamVoice> make(std::shared_ptr<const AlAsset> asset, ALuint source,
                                           int repeats);
  StreamVoice(std::shared_ptr<const AlAsset> asset, ALuint source, int repeats,
              std::vector<ALuint> buffers);
  void service(std::unique_lock<std::mutex>& lock) override;

 private:
  struct Piece {
    ALuint buffer;
    std::vector<std::int16_t> samples;
  };
  void recycle(const std::vector<ALuint>& played) override;
  void releaseBuffers() override;
  // Only the engine's thread decodes, without the lock.
  void decodeInto(Piece& piece);
  std::vector<ALuint> buffers_;  // all of this voice's buffers
  std::vector<ALuint> free_;     // those not queued
  std::unique_ptr<OggDecoder> decoder_;
  PcmFormat format_;
  bool opened_ = false;
  bool ended_ = false;  // the file has given its last pass
  std::size_t framesThisPass_ = 0;
};

}  // namespace lumora
