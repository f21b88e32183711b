#pragma once

namespace bf {

// The C library keeps memory the program has freed, to hand it out again;
// a game that loads in bursts (images decoded and shrunk, then freed) would
// keep its largest burst for good. These hand such memory back to the
// system (where the C library allows it; elsewhere they do nothing).

// From now on, large blocks come straight from the system and go straight
// back when freed, and free memory at the heap's top is given back.
void returnLargeBlocksWhenFreed();
// Gives back what is free now (after something large has gone, such as a
// renderer tried and let go).
void returnFreedMemory();

}  // namespace bf
