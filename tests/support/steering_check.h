// What a symbol's timeline does on a frame of its own: the stops and jumps that a room's course
// relies on, for the tests that check a room's art.
#pragma once

#include "display/library.h"

namespace lumora::test {

// Whether the symbol's timeline does a step of `kind` on `frame`.
inline bool steers(const SymbolDef& s, int frame, Steering::Kind kind) {
  const auto it = s.steering.find(frame);
  if (it == s.steering.end()) return false;
  for (const Steering& step : it->second) {
    if (step.kind == kind) return true;
  }
  return false;
}
inline bool stopsOn(const SymbolDef& s, int frame) {
  return steers(s, frame, Steering::Kind::Stop);
}

}  // namespace lumora::test
