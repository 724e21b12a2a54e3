#include "memory_return.h"

#include <malloc.h>

namespace lumora {

namespace {

// Blocks of this size and more are mapped on their own. Fixing the threshold also keeps the C
// library from raising it.
constexpr int kOwnMappingBytes = 1 << 20;
// Free memory at the top of a heap is handed back only beyond this. A GL driver without a GPU
// takes blocks of its own for every picture and frees them after (some 2 MB a picture at
// 1200 x 720): with the library's threshold of 128 KB, the top was handed back after each picture
// and taken again, zeroed page by page, for the next, some 5,000 page faults a second on a moving
// screen. What rooms leave behind still goes back, by returnFreedMemory().
constexpr int kKeptTopBytes = 8 << 20;
// One heap for every thread: each thread's heap would keep a top of its own (with a heap a
// thread, the threshold above raised the benchmark's peak by 9 MB), and the threads that decode
// pages take their pictures from mappings of their own all the same.
constexpr int kHeaps = 1;

}  // namespace

void returnLargeBlocks() {
  // Each setting is made whether or not another was refused (mallopt gives 0 then).
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
    mallopt(M_ARENA_MAX, kHeaps);
    return true;
  }();
  static_cast<void>(done);
}

void returnFreedMemory() { malloc_trim(0); }

}  // namespace lumora
