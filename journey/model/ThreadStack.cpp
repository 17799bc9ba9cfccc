#include "ThreadStack.h"

#if defined(_WIN32)
// GetCurrentThreadStackLimits came with Windows 8.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0602
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0602
#endif
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/stack.h>
#elif defined(__APPLE__)
#include <pthread.h>
#elif defined(__linux__)
#include <pthread.h>
#include <sys/resource.h>
#endif

ThreadStack ThreadStack::current() {
    ThreadStack stack;
#if defined(_WIN32)
    // The whole reserved stack; the guard pages at its low end lie within the callers' reserve.
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    stack.low = static_cast<std::uintptr_t>(low);
    stack.high = static_cast<std::uintptr_t>(high);
#elif defined(__EMSCRIPTEN__)
    stack.low = static_cast<std::uintptr_t>(emscripten_stack_get_end());
    stack.high = static_cast<std::uintptr_t>(emscripten_stack_get_base());
#elif defined(__APPLE__)
    pthread_t self = pthread_self();
    stack.high = reinterpret_cast<std::uintptr_t>(pthread_get_stackaddr_np(self));
    stack.low = stack.high - pthread_get_stacksize_np(self);
#elif defined(__linux__)
    // For the main thread glibc works the size out from the stack's mapping and RLIMIT_STACK,
    // up to the mapping below it; for other threads it is the size they were created with.
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return stack;
    void *address = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attributes, &address, &size) == 0 && address && size) {
        stack.low = reinterpret_cast<std::uintptr_t>(address);
        stack.high = stack.low + size;
    }
    pthread_attr_destroy(&attributes);
    // With an unlimited RLIMIT_STACK glibc reports all the room down to the next mapping, and a
    // later mapping may take part of it; 1 GiB is more nesting than any lesson reaches.
    struct rlimit limit {};
    if (stack.known() && getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY) {
        constexpr std::size_t Most = std::size_t{1} << 30;
        if (stack.high - stack.low > Most)
            stack.low = stack.high - Most;
    }
#endif
    return stack;
}
