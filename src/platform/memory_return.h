// Memory of large blocks given back to the system when it is freed.
//
// The C library serves a large block from its own heap once a block of that size has been freed
// (its threshold for mapping blocks of their own rises to match), and memory in that heap seldom
// goes back. The atlas pages (up to 35 MB each, as textures in a driver without a GPU, and as
// pictures while they are decoded) come and go as rooms change: without this, what they held
// stays with the process after they have been let go.
#pragma once

namespace lumora {

// Call once, before anything large is made; later calls change nothing.
void returnLargeBlocks();

}  // namespace lumora
