// Where two pictures of the same screen differ, from what each drew rather than from what changed
// in the tree: whatever moved, faded, blinked, changed its text or its glow, or came or went, the
// list of what is drawn shows it, and nothing else has to tell.
//
// A picture is the list of its drawn items in the order they are drawn, each with a key (what it
// draws: its source, its matrix, its alpha; for a glowing group, all of its content and its
// filters) and its box in the target's pixels. Two lists are compared as sequences (the shortest
// edit between them, Myers' algorithm): an item kept in both, in the same order relative to every
// other kept item, draws the same pixels in both, so the pictures can differ only inside the
// boxes of the items removed and of those added.
//
// Guarantees: damage() gives boxes that together cover every pixel where the pictures differ,
// merged into at most kMostAreas boxes (which may overlap); nothing when the lists are equal;
// nullopt when the edit takes more than kMostEdits items, when the boxes would cover more than
// kMostShare of the screen, or when the lists are too long to compare: the caller then draws the
// whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumora {

// A box of whole pixels, right and bottom excluded.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
  [[nodiscard]] long long area() const {
    return empty() ? 0 : static_cast<long long>(right - left) * (bottom - top);
  }
  [[nodiscard]] PixelBox united(const PixelBox& o) const;
  [[nodiscard]] PixelBox clipped(const PixelBox& o) const;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct DrawnItem {
  std::uint64_t key = 0;
  PixelBox box;
  friend bool operator==(const DrawnItem&, const DrawnItem&) = default;
};

class PictureDamage {
 public:
  static constexpr int kMostEdits = 160;
  static constexpr std::size_t kMostAreas = 8;
  static constexpr double kMostShare = 0.6;

  // The boxes (within `screen`) to draw again so that a target that shows `before` shows `after`.
  [[nodiscard]] std::optional<std::vector<PixelBox>> damage(std::span<const DrawnItem> before,
                                                            std::span<const DrawnItem> after,
                                                            const PixelBox& screen);

 private:
  bool edit(std::span<const DrawnItem> a, std::span<const DrawnItem> b);
  void backtrack(std::span<const DrawnItem> a, std::span<const DrawnItem> b, int edits);

  std::vector<std::vector<int>> trace_;  // the furthest reach of each diagonal, per edit count
  std::vector<PixelBox> boxes_;
};

// Merges overlapping boxes where their union adds less area than they share, then, while more
// than `most` are left, the pair whose union adds the least area. Boxes left overlapping are each
// drawn whole, what they share twice over.
std::vector<PixelBox> mergeBoxes(std::vector<PixelBox> boxes, std::size_t most);

}  // namespace lumora
