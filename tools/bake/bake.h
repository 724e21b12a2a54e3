// Bakes one sheet into OUT.png (and OUT-1.png ... when one page is not enough), OUT.atlas and
// OUT.mask; the formats are described in docs/art-pipeline.md.
//
// Guarantees: either every output is written anew, or none is left behind (a failed bake removes
// the old outputs too, so that the build tries again); a failure is a BakeError.
#pragma once

#include <string>

namespace lumora::bake {

struct BakeStats {
  int drawings = 0;
  int hitAreas = 0;
  int pages = 0;
};

BakeStats bakeSheet(const std::string& sheetFile, const std::string& out);

}  // namespace lumora::bake
