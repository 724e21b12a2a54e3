#include "memory_return.h"

#include <malloc.h>

namespace lumora {

namespace {

// Blocks of this size and more are mapped on their own. Fixing the threshold also keeps the C
// library from raising it.
constexpr int kOwnMappingBytes = 1 << 20;

}  // namespace

void returnLargeBlocks() {
  static const bool done = mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) != 0;
  static_cast<void>(done);
}

void returnFreedMemory() { malloc_trim(0); }

}  // namespace lumora
