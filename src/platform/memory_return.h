// Memory given back to the system once it is freed.
//
// The C library serves a large block from its own heap once a block of that size has been freed
// (its threshold for mapping blocks of their own rises to match), and memory in that heap seldom
// goes back. The atlas pages (up to 9 MB each, as textures in a driver without a GPU, and as
// pictures while they are decoded) come and go as rooms change: without this, what they held
// stays with the process after they have been let go. A room's tree and the decoders' buffers
// are many small blocks, which stay in the heaps until they are trimmed.
#pragma once

namespace lumora {

// Call once, before anything large is made or any thread started; later calls change nothing.
// Keeps the top of the heap from going back and forth between pictures, too.
void returnLargeBlocks();

// Hands the free pages inside the heaps back to the system: a millisecond or few, for the moments
// just after much was freed, such as a room's first picture.
void returnFreedMemory();

}  // namespace lumora
