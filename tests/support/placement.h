// A placement of a drawing or symbol on frames first to last, at (x, y), for symbols built in code.
#pragma once

#include <string>
#include <utility>

#include "display/symbol_def.h"

namespace lumora::test {

inline Placement place(ContentKind kind, std::string content, std::string name, int first, int last,
                       double x = 0, double y = 0) {
  Placement p;
  p.kind = kind;
  p.content = std::move(content);
  p.name = std::move(name);
  p.firstFrame = first;
  p.lastFrame = last;
  Keyframe k;
  k.frame = first;
  k.transform.x = x;
  k.transform.y = y;
  p.keys.push_back(k);
  return p;
}

}  // namespace lumora::test
