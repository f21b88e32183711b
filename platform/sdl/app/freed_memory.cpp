#include "platform/sdl/app/freed_memory.hpp"

#include <cstdlib>  // says whether this is the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bf {

#if defined(__GLIBC__)
namespace {

// Blocks this large or larger (a decoded image, a texture's pixels) are
// their own mapping. Fixed, the threshold no longer grows to the largest
// block freed so far, which would put every later image in the heap.
constexpr int kOwnMappingBytes = 128 * 1024;

}  // namespace
#endif

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kOwnMappingBytes);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace bf
