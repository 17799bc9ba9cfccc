#pragma once

#include "ThreadStack.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Keeps nesting from overflowing the thread's stack. Runs and the instant graph may start inside
// one another as deep as the teacher clicks; each such level holds a stretch of stack until it
// returns. A press may start one more level only while the stack below it still holds that
// level and, on top of it, the reserve: the deepest work that can come on top of the last level
// (a whole repaint, Ctrl+C's grab of the graph area, an input-method event, a context menu).
//
// What a level costs is measured, not assumed: it is the stack between the starts of two levels
// nested directly in one another, and the guard counts the largest it has seen, so a build with
// larger frames (the sanitizers') or a deeper way in (a key instead of a click) is answered with
// its own figure.
class StackGuard {
public:
    // Headroom for the deepest work on top of the last level. Measured on the window's real
    // work in the plain and the sanitizer build; see the nesting test.
    static constexpr std::size_t DefaultReserve = std::size_t{512} << 10;

    explicit StackGuard(ThreadStack stack = ThreadStack::current(),
                        std::size_t reserve = DefaultReserve);

    // One level in progress, from its start to its return; leaving its scope ends it.
    class Level {
    public:
        Level(Level &&other) noexcept;
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;
        Level &operator=(Level &&) = delete;
        ~Level();

    private:
        friend class StackGuard;
        explicit Level(StackGuard &guard) : guard_(&guard) {}
        StackGuard *guard_;
    };

    // At the start of a press that would begin a level, at stack address `here`: the level, or
    // nothing when too little stack is left below `here` for it and the reserve.
    std::optional<Level> enter(std::uintptr_t here);

    std::size_t depth() const { return entries_.size(); }
    // The most levels in progress at once so far.
    std::size_t deepest() const { return deepest_; }
    // The largest stack one level has taken so far; 0 before any level nested in another.
    std::size_t levelCost() const { return levelCost_; }
    std::size_t reserve() const { return reserve_; }
    const ThreadStack &stack() const { return stack_; }

private:
    ThreadStack stack_;
    std::size_t reserve_;
    std::size_t levelCost_ = 0;
    std::size_t deepest_ = 0;
    std::vector<std::uintptr_t> entries_;
};
