#pragma once

#include <cstdint>

// The millisecond clock and the one pass of window-event processing that the runs wait with.
// The application gives the real clock and event loop; tests give a scripted one.
class EventSeam {
public:
    virtual ~EventSeam() = default;
    // Milliseconds of a monotonic clock as a 32-bit count that wraps after 2^32 ms, so waits
    // compare differences (now - start), never the counts themselves.
    virtual std::uint32_t tickCount() = 0;
    // One pass of event processing: serves the events that are pending. When nothing is pending
    // it may first sleep until an event arrives, but never longer than sleepLimitMs
    // (0: do not sleep; negative: no limit).
    virtual void processEvents(int sleepLimitMs) = 0;
    // The system's beep: the answer to a press that cannot be carried out.
    virtual void beep() = 0;
};
