/*
 * Opens an OpenAL device and makes its context current, either on a sound card or as a loopback
 * that mixes on request. Both factories first claim the process-wide flag outputOpen, then open
 * the device, wrap it in an AlOutput and create the context. A null result means that one of the
 * later steps failed and the flag is free again. The destructor undoes the steps in reverse order.
 */
#include "al_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <atomic>
#include <stdexcept>

namespace lumora {

namespace {

// OpenAL Soft mixes source gains up to 16 (+24 dB); older versions do not say so.
constexpr float kAssumedGainLimit = 16;
std::atomic<bool> outputOpen{false};

void claimProcessContext() {
  // exchange() sets the flag and returns its old value in one step, so of two threads opening at
  // once just one gets through.
  if (outputOpen.exchange(true)) {
    throw std::logic_error("a second OpenAL output was opened while one is still open");
  }
}

}  // namespace

std::unique_ptr<AlOutput> AlOutput::openSystem(const char* deviceName) {
  claimProcessContext();
  ALCdevice* device = alcOpenDevice(deviceName);
  if (device == nullptr) {
    outputOpen = false;
    return nullptr;
  }
  // From here on the object owns the device and the claim: an early return destroys it, which
  // closes the device and clears the flag.
  std::unique_ptr<AlOutput> output(new AlOutput(device, false));
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (!output->makeContext(attributes)) return nullptr;
  return output;
}

std::unique_ptr<AlOutput> AlOutput::openLoopback(int rate) {
  claimProcessContext();
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (device == nullptr) {
    outputOpen = false;
    return nullptr;
  }
  std::unique_ptr<AlOutput> output(new AlOutput(device, true));
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               rate,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  if (alcIsRenderFormatSupportedSOFT(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) == ALC_FALSE ||
      !output->makeContext(attributes)) {
    return nullptr;
  }
  return output;
}

AlOutput::AlOutput(ALCdevice* device, bool loopback) : device_(device), loopback_(loopback) {}

bool AlOutput::makeContext(const ALCint* attributes) {
  context_ = alcCreateContext(device_, attributes);
  if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) return false;
  alDistanceModel(AL_NONE);
  // The gain limit may be queried only where the extension is present, and both calls need the
  // context made current above.
  gainLimit_ = alIsExtensionPresent("AL_SOFT_gain_clamp_ex") == AL_TRUE
                   ? alGetFloat(AL_GAIN_LIMIT_SOFT)
                   : kAssumedGainLimit;
  canTellDisconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
  return true;
}

AlOutput::~AlOutput() {
  // A context should not be current when it is destroyed, and a device cannot be closed while it
  // still has one, which fixes this order.
  alcMakeContextCurrent(nullptr);
  if (context_ != nullptr) alcDestroyContext(context_);
  alcCloseDevice(device_);
  outputOpen = false;
}

void AlOutput::render(std::span<float> stereo) {
  if (!loopback_) throw std::logic_error("render() needs a loopback output");
  // OpenAL counts frames, not floats: 1024 stereo floats are 512 frames. An odd last float is left
  // unwritten.
  alcRenderSamplesSOFT(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

bool AlOutput::connected() const {
  // Without the extension a lost device cannot be noticed, so it counts as connected.
  if (!canTellDisconnect_) return true;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

}  // namespace lumora
