/*
 * Holds pixels row by row in one vector and does the pixel work of a bake on them. cropped() adds
 * a transparent ring, bleedEdges() gives that ring colour, blit() copies the result onto a page
 * and writePng() saves the page. Coordinates are not checked, so callers must stay inside the
 * image.
 */
#include "image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>

#include "bake_error.h"

namespace lumora::bake {

// Every pixel starts as transparent black.
Image::Image(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

PixelBox Image::inkBox() const {
  // Starts inside out, so that the first pixel with ink sets all four sides: a single one at (3,
  // 5) gives {3, 5, 4, 6}. Without ink the box stays inside out and becomes the zero box below.
  PixelBox box{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (alphaOf(at(x, y)) == 0) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.empty() ? PixelBox{} : box;
}

Image Image::cropped(const PixelBox& box, int border) const {
  // A 10 × 6 box with a border of 1 gives 12 × 8 pixels, the box's corner landing on (1, 1). The
  // box must lie within this image.
  Image out(box.width() + 2 * border, box.height() + 2 * border);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      out.set(x - box.left + border, y - box.top + border, at(x, y));
    }
  }
  return out;
}

namespace {

// Clears the alpha, so a filled pixel gains colour but stays invisible.
constexpr std::uint32_t kColourBits = 0x00FFFFFF;

// The mean colour of the neighbours that have colour, or nothing.
bool neighbourColour(const Image& img, const std::vector<bool>& coloured, int x, int y,
                     std::uint32_t* out) {
  std::array<unsigned, 3> sum{};
  unsigned n = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= img.width() || ny >= img.height()) {
        continue;
      }
      // A transparent pixel not yet filled would pull the mean towards black.
      if (!coloured[static_cast<std::size_t>(ny) * static_cast<std::size_t>(img.width()) +
                    static_cast<std::size_t>(nx)])
        continue;
      const std::uint32_t c = img.at(nx, ny);
      sum[0] += (c >> 16) & 0xFF;
      sum[1] += (c >> 8) & 0xFF;
      sum[2] += c & 0xFF;
      ++n;
    }
  }
  if (n == 0) return false;
  *out = ((sum[0] / n) << 16) | ((sum[1] / n) << 8) | (sum[2] / n);
  return true;
}

}  // namespace

// `coloured` marks pixels with ink or filled by an earlier pass. Each pass reads it and marks its
// own fills in `next`, so colour spreads exactly one pixel a pass; marking in place would let it
// run along a whole row in the order of the scan.
void Image::bleedEdges(int passes) {
  std::vector<bool> coloured(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) coloured[i] = alphaOf(pixels_[i]) != 0;
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<bool> next = coloured;
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = index(x, y);
        std::uint32_t colour = 0;
        if (coloured[i] || !neighbourColour(*this, coloured, x, y, &colour)) continue;
        pixels_[i] = colour & kColourBits;
        next[i] = true;
        changed = true;
      }
    }
    coloured.swap(next);
    // Nothing was left to fill, or there was no ink to start from, so further passes would do
    // nothing either.
    if (!changed) break;
  }
}

void Image::blit(const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy) {
    // Overwrites whole rows without blending, which also carries over the colour of transparent
    // pixels.
    std::copy_n(source.pixels_.begin() + static_cast<std::ptrdiff_t>(source.index(0, sy)),
                source.width(), pixels_.begin() + static_cast<std::ptrdiff_t>(index(x, y + sy)));
  }
}

void Image::writePng(const std::string& path) const {
  constexpr int kChannels = 4;
  std::vector<guchar> rgba(pixels_.size() * kChannels);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const std::uint32_t c = pixels_[i];
    // Reorders the bytes from ARGB to RGBA: 0x80FF4000 becomes FF 40 00 80.
    rgba[i * kChannels + 0] = static_cast<guchar>(c >> 16);
    rgba[i * kChannels + 1] = static_cast<guchar>(c >> 8);
    rgba[i * kChannels + 2] = static_cast<guchar>(c);
    rgba[i * kChannels + 3] = static_cast<guchar>(c >> 24);
  }
  // The pixbuf uses `rgba` without copying or freeing it, so the vector must live until the save
  // is done.
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, width_,
                                               height_, width_ * kChannels, nullptr, nullptr);
  GError* error = nullptr;
  const gboolean ok = gdk_pixbuf_save(pixbuf, path.c_str(), "png", &error, nullptr);
  g_object_unref(pixbuf);
  if (!ok) {
    // Copied first, because clearing the error frees its message.
    const std::string why = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    throw BakeError(path + ": cannot write: " + why);
  }
}

}  // namespace lumora::bake
