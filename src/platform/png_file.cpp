/*
 * Saves and loads bitmaps through SDL surfaces, with 32-bit ARGB8888 as the one layout on both
 * sides. Writing wraps the bitmap's own pixels and hands them to SDL_image; reading lets SDL_image
 * decode, converts the result to that layout and copies it into a new bitmap. Each step that can
 * fail ends the call at once, leaving SDL's reason in the caller's string if there is one.
 */
#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "sdl_handles.h"

namespace lumora {

namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = 4;

void setError(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what;
}

}  // namespace

bool writePng(const BitmapData& bitmap, const std::string& file, std::string* error) {
  // SDL only reads from the pixels here, whatever the cast says.
  auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels().data());
  // The surface borrows the pixels without copying or freeing them, so the bitmap must outlive it.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, bitmap.width(), bitmap.height(), kBitsPerPixel, bitmap.width() * kBytesPerPixel,
      SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    setError(error, std::string("cannot wrap the pixels: ") + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    setError(error, "cannot write " + file + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::optional<BitmapData> readPng(const std::string& file, std::string* error) {
  SurfaceHandle loaded(IMG_Load(file.c_str()));
  if (!loaded) {
    setError(error, "cannot read " + file + ": " + IMG_GetError());
    return std::nullopt;
  }
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    setError(error, "cannot convert " + file + ": " + SDL_GetError());
    return std::nullopt;
  }
  BitmapData bitmap(argb->w, argb->h, 0);
  const auto* rows = static_cast<const unsigned char*>(argb->pixels);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are copied one by one because a surface's pitch may exceed its width in bytes: with 3
    // pixels and a pitch of 16, row 1 starts at byte 16, not 12.
    std::memcpy(&bitmap.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w)],
                rows + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                static_cast<std::size_t>(argb->w) * kBytesPerPixel);
  }
  bitmap.touch();
  return bitmap;
}

}  // namespace lumora
