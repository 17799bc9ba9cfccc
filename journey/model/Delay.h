#pragma once

#include <cstdint>

// The display delay of one step, as a value: it lasts at least `ms` milliseconds of the seam's
// clock from its own start, however long the run waits in between (a run nested on top of it
// may take hours). A count of 0 or less is no wait at all: the run goes straight on and serves
// no event. Elapsed time is an unsigned difference of the 32-bit count and survives a wrap.
class Delay {
public:
    Delay(std::uint32_t start, std::int32_t ms) : start_(start), ms_(ms) {}

    bool waits() const { return ms_ > 0; }
    // What is left of the wait at tick `now`; 0 once it is over.
    std::int32_t remaining(std::uint32_t now) const {
        const std::int64_t left = std::int64_t{ms_} - std::int64_t{now - start_};
        return left > 0 ? static_cast<std::int32_t>(left) : 0;
    }

private:
    std::uint32_t start_;
    std::int32_t ms_;
};
