#include "platform/sdl_device.h"

#include <SDL.h>

#include <cmath>
#include <ctime>

#include "display/openable_address.h"
#include "platform/app_loop.h"

namespace lumora {

SdlDevice::SdlDevice(AppLoop& loop, AudioDevice& audio, Renderer* renderer)
    : loop_(loop), audio_(audio), renderer_(renderer), random_(std::random_device{}()) {}

void SdlDevice::openLink(const std::string& url) {
  if (!isOpenableAddress(url)) return;
  // With no browser the link is simply not shown; the game goes on either way.
  static_cast<void>(SDL_OpenURL(url.c_str()));
}

void SdlDevice::setPointerVisible(bool visible) { loop_.cursor().request(visible); }

void SdlDevice::setHandPointer(bool hand) { loop_.cursor().setHand(hand); }

void SdlDevice::exitApp() { loop_.requestExit(0); }

void SdlDevice::keepAwake() { SDL_DisableScreenSaver(); }

// Memory is owned, not collected: whatever the game drops is freed as the last handle goes, so
// there is nothing left for a hint to start.
void SdlDevice::collectGarbage() {}

ScreenSize SdlDevice::screenSize() const { return loop_.drawableSize(); }

std::string SdlDevice::cpuArchitecture() const { return buildArchitecture(); }

// 32 random bits over 2^32: uniform in [0, 1), and 1 itself can never come out.
double SdlDevice::random() { return std::ldexp(static_cast<double>(random_()), -32); }

LocalDate SdlDevice::today() const {
  const std::time_t now = std::time(nullptr);
  // One thread reads the calendar; localtime's shared buffer is safe here.
  const std::tm* local = std::localtime(&now);
  LocalDate date;
  if (local == nullptr) return date;
  date.weekday = local->tm_wday;
  date.month = local->tm_mon;
  date.day = local->tm_mday;
  date.year = local->tm_year + 1900;
  return date;
}

const char* buildArchitecture() {
#if defined(__x86_64__) || defined(_M_X64)
  return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
  return "x86";
#elif defined(__aarch64__) || defined(__arm__) || defined(_M_ARM) || defined(_M_ARM64)
  return "ARM";
#elif defined(__riscv)
  return "RISC-V";
#elif defined(__powerpc__) || defined(__powerpc64__)
  return "PowerPC";
#else
  return "unknown";
#endif
}

}  // namespace lumora
