// Conversions between straight and premultiplied 0xAARRGGBB pixels.
//
// The display runtime keeps bitmaps in straight alpha; the GPU blends most simply in
// premultiplied alpha. Converting a pixel there and back keeps opaque pixels exact.
#pragma once

#include <cstdint>
#include <span>

namespace lumora {

inline std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
         scale(argb & 0xFF);
}

inline std::uint32_t straight(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  const auto scale = [a](std::uint32_t c) {
    const std::uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255U : v;
  };
  return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
         scale(argb & 0xFF);
}

inline void premultiply(std::span<std::uint32_t> pixels) {
  for (auto& p : pixels) p = premultiplied(p);
}

inline void unpremultiply(std::span<std::uint32_t> pixels) {
  for (auto& p : pixels) p = straight(p);
}

}  // namespace lumora
