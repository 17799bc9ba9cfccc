#pragma once

#include <cstdint>
#include <functional>

// The millisecond clock and the wake-up that the runs wait with. A run that waits returns to the
// event loop and asks to be woken; the event loop serves the window meanwhile and calls `wake`
// when the wake-up falls due. The application gives the real clock and event loop; tests give a
// scripted one.
class EventSeam {
public:
    virtual ~EventSeam() = default;
    // Milliseconds of a monotonic clock as a 32-bit count that wraps after 2^32 ms, so waits
    // compare differences (now - start), never the counts themselves.
    virtual std::uint32_t tickCount() = 0;
    // Asks for one call of `wake` from the event loop, `ms` milliseconds from now at the
    // earliest; 0: once the events pending now have been served. A negative count asks for no
    // wake-up by time: the wait ends on an event (a press of "次"). Each request replaces the
    // one before it.
    virtual void wakeAfter(int ms) = 0;
    // The system's beep: the answer to a press that cannot be carried out.
    virtual void beep() = 0;

    // Set by the runs: what the event loop calls when a wake-up falls due.
    std::function<void()> wake;
};
