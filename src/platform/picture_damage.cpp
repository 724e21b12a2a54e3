#include "picture_damage.h"

#include <algorithm>
#include <limits>

namespace lumora {

PixelBox PixelBox::united(const PixelBox& o) const {
  if (o.empty()) return *this;
  if (empty()) return o;
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
          std::max(bottom, o.bottom)};
}

PixelBox PixelBox::clipped(const PixelBox& o) const {
  const PixelBox c{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                   std::min(bottom, o.bottom)};
  return c.empty() ? PixelBox{} : c;
}

namespace {

constexpr std::size_t kMostBoxesToMerge = 64;

// Whether drawing the union of two overlapping boxes costs no more than drawing both.
bool worthMerging(const PixelBox& a, const PixelBox& b) {
  const long long shared = a.clipped(b).area();
  if (shared == 0) return false;
  const long long added = a.united(b).area() - (a.area() + b.area() - shared);
  return added <= shared;
}

}  // namespace

std::optional<std::vector<PixelBox>> PictureDamage::damage(std::span<const DrawnItem> before,
                                                           std::span<const DrawnItem> after,
                                                           const PixelBox& screen) {
  // What both begin and end with needs no search.
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail + head < before.size() && tail + head < after.size() &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const auto a = before.subspan(head, before.size() - head - tail);
  const auto b = after.subspan(head, after.size() - head - tail);
  boxes_.clear();
  if (!edit(a, b)) return std::nullopt;
  std::vector<PixelBox> shown;
  for (const PixelBox& box : boxes_) {
    const PixelBox c = box.clipped(screen);
    if (!c.empty()) shown.push_back(c);
  }
  shown = mergeBoxes(std::move(shown), kMostAreas);
  long long area = 0;
  for (const PixelBox& box : shown) area += box.area();
  if (static_cast<double>(area) > kMostShare * static_cast<double>(screen.area()))
    return std::nullopt;
  return shown;
}

// The shortest edit from `a` to `b` (Myers' greedy search, keeping each step's furthest reaches),
// its removed and added items' boxes into boxes_. False when it takes more than kMostEdits.
bool PictureDamage::edit(std::span<const DrawnItem> a, std::span<const DrawnItem> b) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (n + m == 0) return true;
  const int most = std::min(n + m, kMostEdits);
  const int offset = most + 1;
  std::vector<int> reach(static_cast<std::size_t>(2 * most + 3), 0);
  trace_.clear();
  for (int d = 0; d <= most; ++d) {
    trace_.push_back(reach);
    for (int k = -d; k <= d; k += 2) {
      const auto at = [&](int diagonal) -> int& {
        const int index = diagonal + offset;
        return reach[static_cast<std::size_t>(index)];
      };
      int x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) {
        ++x;
        ++y;
      }
      at(k) = x;
      if (x >= n && y >= m) {
        backtrack(a, b, d);
        return true;
      }
    }
  }
  return false;
}

void PictureDamage::backtrack(std::span<const DrawnItem> a, std::span<const DrawnItem> b,
                              int edits) {
  const int most = static_cast<int>(trace_.front().size() - 3) / 2;
  const int offset = most + 1;
  int x = static_cast<int>(a.size());
  int y = static_cast<int>(b.size());
  for (int d = edits; d > 0; --d) {
    const std::vector<int>& reach = trace_[static_cast<std::size_t>(d)];
    const auto at = [&](int diagonal) {
      const int index = diagonal + offset;
      return reach[static_cast<std::size_t>(index)];
    };
    const int k = x - y;
    const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
    const int previousK = down ? k + 1 : k - 1;
    const int previousX = at(previousK);
    const int previousY = previousX - previousK;
    if (down) {
      boxes_.push_back(b[static_cast<std::size_t>(previousY)].box);  // added
    } else {
      boxes_.push_back(a[static_cast<std::size_t>(previousX)].box);  // removed
    }
    x = previousX;
    y = previousY;
  }
}

std::vector<PixelBox> mergeBoxes(std::vector<PixelBox> boxes, std::size_t most) {
  std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
  // The search below goes over every pair each time; so many boxes make one.
  if (boxes.size() > kMostBoxesToMerge) {
    PixelBox all;
    for (const PixelBox& b : boxes) all = all.united(b);
    return {all};
  }
  // Overlapping boxes become one where their union adds less than they share, until no more do
  // (a union may reach a box it did not). Two that stay apart both draw what they share, which
  // costs less than drawing what neither holds.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size();) {
        if (worthMerging(boxes[i], boxes[j])) {
          boxes[i] = boxes[i].united(boxes[j]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        } else {
          ++j;
        }
      }
    }
  }
  // Then, while too many, the pair whose union adds the least area (which may then overlap others).
  if (boxes.size() > most) {
    std::size_t first = 0;
    std::size_t second = 1;
    long long least = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long long added =
            boxes[i].united(boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (added < least) {
          least = added;
          first = i;
          second = j;
        }
      }
    }
    boxes[first] = boxes[first].united(boxes[second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    return mergeBoxes(std::move(boxes), most);
  }
  return boxes;
}

}  // namespace lumora
