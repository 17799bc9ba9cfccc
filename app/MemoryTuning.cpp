#include "MemoryTuning.h"

// Any C library header says which C library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TuneMemoryForLongLessons() {
#if defined(__GLIBC__)
    // Qt's painting spreads large fills over short-lived worker threads; by default each keeps a
    // heap of its own that stays resident. One shared heap is plenty for this window.
    mallopt(M_ARENA_MAX, 1);
    // Big buffers (pictures, repaint regions) go back to the system when freed, instead of the
    // threshold creeping up and the heap keeping them for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
