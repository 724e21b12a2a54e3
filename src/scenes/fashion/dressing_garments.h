// The six garments of the dressing: where each lies, the place on Zorie where it goes on, and the
// phase in which it is the right one to offer.
#pragma once

#include <array>
#include <string_view>

namespace lumora::dressing {

enum class Phase : int { Base = 1, Jacket = 2, Finish = 3 };

struct Garment {
  std::string_view source;  // the garment where it lies; its carried copy is "D" + this
  std::string_view place;   // the hit area whose bounding box takes it
  Phase phase;
};

inline constexpr std::array<Garment, 6> kGarments{{
    {"topMc", "hitBodyPart", Phase::Base},
    {"pantMc", "hitPantPart", Phase::Base},
    {"shoesMc", "hitShoesPart", Phase::Base},
    {"jacketMc", "hitBodyPart", Phase::Jacket},
    {"mufflerMc", "hitBodyPart", Phase::Finish},
    {"necklessMc", "hitBodyPart", Phase::Finish},
}};

// The garment of that source (or of that carried copy), or null.
[[nodiscard]] constexpr const Garment* garmentOf(std::string_view name) {
  if (name.size() > 1 && name.front() == 'D') {
    for (const Garment& g : kGarments) {
      if (name.substr(1) == g.source) return &g;
    }
  }
  for (const Garment& g : kGarments) {
    if (name == g.source) return &g;
  }
  return nullptr;
}

}  // namespace lumora::dressing
