/*
 * Answers questions about the shared definitions: whether a point lies on a drawing's shape, how a
 * placed child stands at a frame, and which frame a label names. Nothing here changes a
 * definition, so many instances can use one. A layer picks the placement that covers a frame, and
 * the placement then blends the two keyframes around that frame.
 */
#include "symbol_def.h"

#include <algorithm>
#include <cmath>

namespace lumora {

bool DrawingDef::shapeContains(Point local) const {
  if (!bounds.contains(local) || maskWidth <= 0 || maskHeight <= 0) return false;
  // Counts cells from the bounds' corner: with bounds.x at -10 and cells of 2 points, x = -5 falls
  // in column 2.
  const int col = static_cast<int>((local.x - bounds.x) / maskCell);
  const int row = static_cast<int>((local.y - bounds.y) / maskCell);
  if (col < 0 || row < 0 || col >= maskWidth || row >= maskHeight) return false;
  return mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(maskWidth) +
              static_cast<std::size_t>(col)];
}

namespace {

double eased(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Hold:
      return 0;
  }
  return t;
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Keyframe Placement::at(int frame) const {
  if (keys.empty()) return {};
  // Finds the first key after the frame. With keys at 1 and 11, frame 6 lies halfway, and Ease::In
  // turns that 0.5 into 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                               [](int f, const Keyframe& k) { return f < k.frame; });
  if (next == keys.begin()) return keys.front();
  const Keyframe& a = *(next - 1);
  // After the last key its values stay. Past this line b.frame is greater than a.frame, so the
  // division below never meets zero.
  if (next == keys.end() || a.frame == frame) return a;
  const Keyframe& b = *next;
  const double t = eased(a.ease, static_cast<double>(frame - a.frame) / (b.frame - a.frame));
  Keyframe k = a;
  k.frame = frame;
  k.transform.x = mix(a.transform.x, b.transform.x, t);
  k.transform.y = mix(a.transform.y, b.transform.y, t);
  k.transform.scaleX = mix(a.transform.scaleX, b.transform.scaleX, t);
  k.transform.scaleY = mix(a.transform.scaleY, b.transform.scaleY, t);
  // Rotation runs as written, so that 0 to 720 spins twice.
  k.transform.rotation = mix(a.transform.rotation, b.transform.rotation, t);
  k.transform.skewX = mix(a.transform.skewX, b.transform.skewX, t);
  k.alpha = mix(a.alpha, b.alpha, t);
  return k;
}

const Placement* Layer::at(int frame) const {
  for (const auto& p : spans) {
    if (p.covers(frame)) return &p;
  }
  return nullptr;
}

std::optional<int> SymbolDef::frameOf(const std::string& label) const {
  for (const auto& [l, frame] : labels) {
    if (l == label) return frame;
  }
  return std::nullopt;
}

std::string SymbolDef::labelAt(int frame) const {
  std::string current;
  for (const auto& [l, f] : labels) {
    // Relies on the frame order of the labels: the first one past the frame ends the search.
    if (f > frame) break;
    current = l;
  }
  return current;
}

}  // namespace lumora
