#include "StackProbe.h"

#include <algorithm>
#include <cstdint>

namespace StackProbe {

namespace {

constexpr unsigned char Paint = 0xA5;
// Kept clear below the caller's frame: the frames of the calls made from here to paint.
constexpr std::size_t Clearance = 4096;
// The lowest page is left alone: on some systems it is the guard page.
constexpr std::size_t GuardPage = 4096;

// Plain loops over memory below the stack pointer, which no sanitizer must check (the region
// is nobody's frame).
#if defined(__clang__) || defined(__GNUC__)
#define LESSON_NO_SANITIZE __attribute__((no_sanitize("address", "undefined"), noinline))
#else
#define LESSON_NO_SANITIZE
#endif

LESSON_NO_SANITIZE void paint(std::uintptr_t from, std::uintptr_t to) {
    for (auto *p = reinterpret_cast<volatile unsigned char *>(from);
         p < reinterpret_cast<volatile unsigned char *>(to); ++p)
        *p = Paint;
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
