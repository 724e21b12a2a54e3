#include "glow_compositor.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

constexpr float kByte = 255.0F;
constexpr int kMaxPasses = 15;
// Below this a pass blurs nothing visible.
constexpr double kNoRadius = 1e-3;

int passesOf(const GlowFilter& f) { return std::clamp(f.quality, 0, kMaxPasses); }

// The radius of pass `pass` of `passes` that share a blur of `total` pixels: the whole pixels
// spread as evenly as they go, the fraction on the last pass. A pass reaches its radius rounded
// up, so fractions on several passes would reach further than the blur.
double passRadius(double total, int passes, int pass) {
  const int whole = static_cast<int>(std::floor(total + kNoRadius));
  const double fraction = std::max(0.0, total - whole);
  int radius = whole / passes + (pass < whole % passes ? 1 : 0);
  return pass == passes - 1 ? radius + fraction : radius;
}

float channel(std::uint32_t argb, int shift) {
  return static_cast<float>((argb >> shift) & 0xFFU) / kByte;
}

std::uint32_t toByte(float v) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * kByte));
}

}  // namespace

int GlowCompositor::reach(const GlowFilter& filter, double blurPixelsPerPoint, bool horizontal) {
  if (passesOf(filter) == 0) return 0;
  const double blur = std::max(0.0, horizontal ? filter.blurX : filter.blurY) * blurPixelsPerPoint;
  // The passes share the whole pixels and one of them takes the fraction (see passRadius), so
  // together they reach the blur rounded up.
  return static_cast<int>(std::ceil(blur - kNoRadius));
}

int GlowCompositor::reach(const std::vector<GlowFilter>& filters, double pixelsPerPointX,
                          double pixelsPerPointY, bool horizontal) {
  int total = 0;
  for (const auto& f : filters) {
    if (!f.inner) total += reach(f, horizontal ? pixelsPerPointX : pixelsPerPointY, horizontal);
  }
  return total;
}

bool GlowCompositor::isIdle(const GlowFilter& filter) {
  return !filter.knockout && (filter.strength <= 0 || filter.alpha <= 0);
}

void GlowCompositor::apply(std::vector<std::uint32_t>& pixels, int width, int height,
                           const std::vector<GlowFilter>& filters, double pixelsPerPointX,
                           double pixelsPerPointY) {
  width_ = width;
  height_ = height;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  rgba_.resize(count * 4);
  spread_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    rgba_[i * 4 + 0] = channel(p, 16);
    rgba_[i * 4 + 1] = channel(p, 8);
    rgba_[i * 4 + 2] = channel(p, 0);
    rgba_[i * 4 + 3] = channel(p, 24);
  }
  for (const auto& f : filters) {
    if (!isIdle(f)) {
      applyOne(f, std::max(0.0, f.blurX) * pixelsPerPointX,
               std::max(0.0, f.blurY) * pixelsPerPointY);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    pixels[i] = (toByte(rgba_[i * 4 + 3]) << 24) | (toByte(rgba_[i * 4 + 0]) << 16) |
                (toByte(rgba_[i * 4 + 1]) << 8) | toByte(rgba_[i * 4 + 2]);
  }
}

void GlowCompositor::applyOne(const GlowFilter& filter, double blurX, double blurY) {
  const std::size_t count = spread_.size();
  // An inner glow spreads the outside into the shape; beyond the picture all is outside.
  const float outside = filter.inner ? 1.0F : 0.0F;
  for (std::size_t i = 0; i < count; ++i) {
    const float a = rgba_[i * 4 + 3];
    spread_[i] = filter.inner ? 1.0F - a : a;
  }
  const int passes = passesOf(filter);
  for (int pass = 0; pass < passes; ++pass) {
    blur(passRadius(blurX, passes, pass), true, outside);
    blur(passRadius(blurY, passes, pass), false, outside);
  }
  const auto strength = static_cast<float>(filter.strength);
  const auto opacity = static_cast<float>(std::clamp(filter.alpha, 0.0, 1.0));
  const float colour[3] = {channel(filter.color, 16), channel(filter.color, 8),
                           channel(filter.color, 0)};
  for (std::size_t i = 0; i < count; ++i) {
    float* p = &rgba_[i * 4];
    const float shapeAlpha = p[3];
    float g = std::min(1.0F, spread_[i] * strength) * opacity;
    if (filter.inner) g *= shapeAlpha;
    // Outer: the glow under the picture. Inner: the glow over it. Knockout drops the picture.
    const float keep = filter.knockout ? 0.0F : (filter.inner ? 1.0F - g : 1.0F);
    const float glow = filter.inner ? g : g * (1.0F - shapeAlpha);
    for (int c = 0; c < 3; ++c) p[c] = p[c] * keep + colour[c] * glow;
    p[3] = p[3] * keep + glow;
  }
}

void GlowCompositor::blur(double radius, bool horizontal, float outside) {
  if (radius < kNoRadius) return;
  if (horizontal) {
    for (int y = 0; y < height_; ++y) {
      blurLine(&spread_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)], width_, 1,
               radius, outside);
    }
  } else {
    for (int x = 0; x < width_; ++x)
      blurLine(&spread_[static_cast<std::size_t>(x)], height_, width_, radius, outside);
  }
}

// A box of 2k+1 full taps and two end taps of weight f, where radius = k + f: the mean over
// [-radius, radius] of the line, with `outside` beyond its ends.
void GlowCompositor::blurLine(float* start, int count, int stride, double radius, float outside) {
  const int k = static_cast<int>(std::floor(radius));
  const double f = radius - k;
  const int pad = k + 1;
  const auto n = static_cast<std::size_t>(count);
  const auto padded = n + 2 * static_cast<std::size_t>(pad);
  line_.assign(padded, outside);
  for (std::size_t i = 0; i < n; ++i)
    line_[i + static_cast<std::size_t>(pad)] = start[i * static_cast<std::size_t>(stride)];
  sums_.resize(padded + 1);
  sums_[0] = 0;
  for (std::size_t t = 0; t < padded; ++t) sums_[t + 1] = sums_[t] + line_[t];
  const double norm = 1.0 / (2 * radius + 1);
  const auto uk = static_cast<std::size_t>(k);
  for (std::size_t i = 0; i < n; ++i) {
    // In line_, the centre of output i is i + pad; the full taps span [i + 1, i + 2k + 1].
    const double full = sums_[i + 2 * uk + 2] - sums_[i + 1];
    const double ends = line_[i] + line_[i + 2 * uk + 2];
    start[i * static_cast<std::size_t>(stride)] = static_cast<float>((full + f * ends) * norm);
  }
}

}  // namespace lumora
