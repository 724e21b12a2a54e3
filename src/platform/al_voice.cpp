#include "al_voice.h"

#include <algorithm>

namespace lumora {

namespace {

// An effect keeps at least this much of its passes queued, so the engine's thread may be late
// by that much before a loop runs dry.
constexpr double kClipAheadSeconds = 0.5;
constexpr std::size_t kClipAheadPasses = 2;

ALenum pcmFormat(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

ALint sourceState(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

AlVoice::AlVoice(std::shared_ptr<const AlAsset> asset, ALuint source, int repeats)
    : asset_(std::move(asset)), source_(source), passesLeft_(1 + std::max(0, repeats)) {}

double AlVoice::positionMs() const {
  if (done_) return finalMs_;
  if (rate_ == 0) return 0;
  std::int64_t offset = 0;
  const ALint state = sourceState(source_);
  if (state == AL_STOPPED) {
    offset = queuedFrames_;  // a stopped source has played all it holds
  } else if (state == AL_PLAYING || state == AL_PAUSED) {
    ALint frames = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &frames);
    offset = frames;
  }
  return static_cast<double>(framesDone_ + offset) * 1000.0 / rate_;
}

void AlVoice::setVolume(double volume) {
  if (done_) return;
  alSourcef(source_, AL_GAIN, static_cast<ALfloat>(std::max(0.0, volume)));
}

void AlVoice::stop() {
  if (done_) return;
  finalMs_ = positionMs();
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);  // empties the queue, so the buffers can be deleted
  alDeleteSources(1, &source_);
  source_ = 0;
  releaseBuffers();
  queued_.clear();
  queuedFrames_ = 0;
  done_ = true;
}

void AlVoice::queue(ALuint buffer, ALsizei frames) {
  alSourceQueueBuffers(source_, 1, &buffer);
  queued_.push_back(frames);
  queuedFrames_ += frames;
  ++fresh_;
}

void AlVoice::reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  unqueue(processed);
}

void AlVoice::unqueue(ALint count) {
  count = std::min(count, static_cast<ALint>(queued_.size()));
  if (count <= 0) return;
  std::vector<ALuint> played(static_cast<std::size_t>(count));
  alSourceUnqueueBuffers(source_, count, played.data());
  for (ALint i = 0; i < count; ++i) {
    framesDone_ += queued_.front();
    queuedFrames_ -= queued_.front();
    queued_.pop_front();
  }
  recycle(played);
}

void AlVoice::keepPlaying() {
  const ALint state = sourceState(source_);
  // A source stops by itself only when it runs dry, so it has played every buffer queued before
  // this round's. OpenAL counts all of a stopped source's buffers as processed, this round's
  // too: take off only the played ones, or playing again would start over from the oldest.
  if (state == AL_STOPPED) unqueue(static_cast<ALint>(queued_.size() - fresh_));
  fresh_ = 0;
  if (state != AL_PLAYING && hasQueue()) alSourcePlay(source_);
}

void ClipVoice::startIfReady() {
  if (started_ || done()) return;
  switch (asset_->clip.state) {
    case AlAsset::State::kWaiting:
      return;
    case AlAsset::State::kBroken:
      finish();
      return;
    case AlAsset::State::kReady:
      started_ = true;
      setRate(asset_->clip.rate);
      topUp();
      keepPlaying();
      return;
  }
}

void ClipVoice::service(std::unique_lock<std::mutex>& /*lock*/) {
  if (done()) return;
  if (!started_) {
    startIfReady();
    return;
  }
  reclaim();
  topUp();
  if (hasQueue()) {
    keepPlaying();
  } else {
    finish();  // the last pass has been played
  }
}

void ClipVoice::topUp() {
  const auto ahead = static_cast<std::int64_t>(asset_->clip.rate * kClipAheadSeconds);
  while (passesLeft_ > 0 && (queuedBuffers() < kClipAheadPasses || queuedFrames() < ahead)) {
    queue(asset_->clip.buffer, asset_->clip.frames);
    --passesLeft_;
  }
}

std::shared_ptr<StreamVoice> StreamVoice::make(std::shared_ptr<const AlAsset> asset, ALuint source,
                                               int repeats) {
  std::vector<ALuint> buffers(kBuffers);
  alGetError();
  alGenBuffers(kBuffers, buffers.data());
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return std::make_shared<StreamVoice>(std::move(asset), source, repeats, std::move(buffers));
}

StreamVoice::StreamVoice(std::shared_ptr<const AlAsset> asset, ALuint source, int repeats,
                         std::vector<ALuint> buffers)
    : AlVoice(std::move(asset), source, repeats), buffers_(std::move(buffers)), free_(buffers_) {}

void StreamVoice::service(std::unique_lock<std::mutex>& lock) {
  if (done()) return;
  reclaim();
  if (ended_ || free_.empty()) {
    if (hasQueue()) {
      keepPlaying();
    } else if (ended_) {
      finish();
    }
    return;
  }
  std::vector<Piece> pieces;
  for (ALuint buffer : free_) pieces.push_back({buffer, {}});
  free_.clear();

  lock.unlock();
  for (Piece& piece : pieces) decodeInto(piece);
  lock.lock();

  if (done()) return;  // stopped meanwhile: its buffers are gone
  setRate(format_.rate);
  for (Piece& piece : pieces) {
    if (piece.samples.empty()) {
      free_.push_back(piece.buffer);
      continue;
    }
    const PcmFormat format = format_;
    const auto bytes = static_cast<ALsizei>(piece.samples.size() * sizeof(std::int16_t));
    alBufferData(piece.buffer, pcmFormat(format.channels), piece.samples.data(), bytes,
                 format.rate);
    queue(piece.buffer, static_cast<ALsizei>(piece.samples.size()) / format.channels);
  }
  if (ended_) decoder_.reset();  // its state is the larger part of a track's memory
  if (hasQueue()) {
    keepPlaying();
  } else if (ended_) {
    finish();
  }
}

void StreamVoice::decodeInto(Piece& piece) {
  if (!opened_) {
    opened_ = true;
    decoder_ = OggDecoder::open(asset_->file());
    if (decoder_) {
      format_ = decoder_->format();
    } else {
      ended_ = true;
    }
    --passesLeft_;
  }
  if (ended_) return;
  const PcmFormat format = format_;
  const auto channels = static_cast<std::size_t>(format.channels);
  const auto frames = static_cast<std::size_t>(format.rate * kBufferSeconds);
  piece.samples.resize(frames * channels);
  std::size_t filled = 0;
  while (filled < frames) {
    const std::size_t got = decoder_->read(std::span(piece.samples).subspan(filled * channels));
    filled += got;
    framesThisPass_ += got;
    if (filled == frames) break;
    // The end of the file: the next pass follows in the same buffer, so there is no seam.
    if (passesLeft_ > 0 && framesThisPass_ > 0 && decoder_->rewind()) {
      --passesLeft_;
      framesThisPass_ = 0;
      continue;
    }
    ended_ = true;
    break;
  }
  piece.samples.resize(filled * channels);
}

void StreamVoice::recycle(const std::vector<ALuint>& played) {
  free_.insert(free_.end(), played.begin(), played.end());
}

void StreamVoice::releaseBuffers() {
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  buffers_.clear();
  free_.clear();
}

}  // namespace lumora
