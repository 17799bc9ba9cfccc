#pragma once

#include <cstddef>
#include <cstdint>

// The call stack of the running thread as the system gave it: its lowest usable address and the
// address it grows down from. Both are 0 where the system does not tell them.
struct ThreadStack {
    std::uintptr_t low = 0;
    std::uintptr_t high = 0;

    bool known() const { return low != 0 && high > low; }
    std::size_t size() const { return known() ? high - low : 0; }

    // The stack of the thread that calls this.
    static ThreadStack current();
};

// Where the calling function's frame lies on the real stack (never a sanitizer's stand-in stack
// for locals). The stack grows down: a deeper call gives a lower address.
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#define LESSON_STACK_POINTER() (reinterpret_cast<std::uintptr_t>(_AddressOfReturnAddress()))
#elif defined(__EMSCRIPTEN__)
#include <emscripten/stack.h>
#define LESSON_STACK_POINTER() (static_cast<std::uintptr_t>(emscripten_stack_get_current()))
#else
#define LESSON_STACK_POINTER() (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)))
#endif
