#pragma once

namespace bf {

// Heap allocations made by the whole program so far, counted by the
// benchmark programs' own operator new (linked into them alone).
long allocationsSoFar();

}  // namespace bf
