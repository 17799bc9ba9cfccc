#pragma once

#include "ThreadStack.h"

#include <cstddef>
#include <functional>

// How much stack a piece of work takes: the free stack below the caller is painted with a
// pattern, the work runs, and the lowest byte it changed tells how deep it went. The work's
// own stack is measured whatever it calls (Qt, FreeType, the sanitizer runtime), which samples
// taken in our own code could not see.
namespace StackProbe {

struct Use {
    std::size_t below = 0; // bytes from the caller's frame down to the deepest byte touched
    std::size_t left = 0;  // bytes of the stack still untouched below that
};

// `stack` must be the calling thread's. Paints at most `span` bytes below the caller.
Use measure(const ThreadStack &stack, std::size_t span, const std::function<void()> &work);

} // namespace StackProbe
