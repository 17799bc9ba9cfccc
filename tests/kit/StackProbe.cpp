#include "StackProbe.h"

#include <algorithm>
#include <cstdint>

namespace StackProbe {

namespace {

constexpr unsigned char Paint = 0xA5;
// Kept clear below the caller's frame: the frames of the calls made from here to paint.
constexpr std::size_t Clearance = 4096;
// The lowest pages are left alone: they are the guard page, and on Windows also the pages kept for
// handling a stack overflow, which touching them raises.
#if defined(_WIN32)
constexpr std::size_t GuardPage = 16 * 4096;
#else
constexpr std::size_t GuardPage = 4096;
#endif

// Plain loops over memory below the stack pointer, which no sanitizer must check (the region
// is nobody's frame).
#if defined(__clang__) || defined(__GNUC__)
#define LESSON_NO_SANITIZE __attribute__((no_sanitize("address", "undefined"), noinline))
#else
#define LESSON_NO_SANITIZE
#endif

// Downwards, page after page, as a growing stack is touched: Windows commits its stack one guard
// page at a time and takes a touch further down for an overflow.
LESSON_NO_SANITIZE void paint(std::uintptr_t from, std::uintptr_t to) {
    for (auto *p = reinterpret_cast<volatile unsigned char *>(to);
         p > reinterpret_cast<volatile unsigned char *>(from);)
        *--p = Paint;
}

LESSON_NO_SANITIZE std::uintptr_t lowestTouched(std::uintptr_t from, std::uintptr_t to) {
    auto *p = reinterpret_cast<volatile unsigned char *>(from);
    while (p < reinterpret_cast<volatile unsigned char *>(to) && *p == Paint)
        ++p;
    return reinterpret_cast<std::uintptr_t>(p);
}

} // namespace

Use measure(const ThreadStack &stack, std::size_t span, const std::function<void()> &work) {
    const std::uintptr_t here = LESSON_STACK_POINTER();
    const std::uintptr_t top = here - Clearance;
    const std::uintptr_t bottom = std::max(stack.low + GuardPage, top - std::min(top, span));
    paint(bottom, top);
    work();
    const std::uintptr_t touched = lowestTouched(bottom, top);
    return {here - touched, touched - stack.low};
}

} // namespace StackProbe
