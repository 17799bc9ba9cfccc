#include "Delay.h"

#include "EventSeam.h"

void Delay(EventSeam &seam, std::int32_t ms, const RunStop::Run *run) {
    const std::uint32_t start = seam.tickCount();
    std::uint32_t now = start;
    // The test uses the reading taken before the last pass, so a positive count always serves
    // events at least once.
    while (std::int64_t{now - start} < ms) {
        now = seam.tickCount();
        const std::int64_t remaining = ms - std::int64_t{now - start};
        seam.processEvents(remaining > 0 ? static_cast<int>(remaining) : 0);
        if (run && run->stopped())
            return;
    }
}
