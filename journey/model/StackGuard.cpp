#include "StackGuard.h"

#include <algorithm>

StackGuard::StackGuard(ThreadStack stack, std::size_t reserve) : stack_(stack), reserve_(reserve) {
    // Room for the levels of the deepest nesting the stack holds, so entering one never
    // allocates while the stack is nearly full.
    if (stack_.known())
        entries_.reserve(stack_.size() / 1024);
}

StackGuard::Level::Level(Level &&other) noexcept : guard_(other.guard_) {
    other.guard_ = nullptr;
}

StackGuard::Level::~Level() {
    if (guard_)
        guard_->entries_.pop_back();
}

std::optional<StackGuard::Level> StackGuard::enter(std::uintptr_t here) {
    // Where the system does not tell the stack, there is nothing to measure against: nesting is
    // not bounded there.
    if (stack_.known()) {
        if (here <= stack_.low || here > stack_.high)
            return std::nullopt; // not on this thread's stack
        if (!entries_.empty() && entries_.back() > here)
            levelCost_ = std::max<std::size_t>(levelCost_, entries_.back() - here);
        // Before any level has nested in another, all the stack above this point stands in for
        // one level: more than a level costs, so the first levels are judged on the safe side.
        const std::size_t cost = levelCost_ != 0 ? levelCost_ : stack_.high - here;
        const std::size_t left = here - stack_.low;
        if (left < cost || left - cost < reserve_)
            return std::nullopt;
    }
    entries_.push_back(here);
    deepest_ = std::max(deepest_, entries_.size());
    return Level(*this);
}
