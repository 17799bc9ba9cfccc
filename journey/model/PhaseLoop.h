#pragma once

#include "JourneyModel.h"

#include <cstdint>

// One counted loop over a phase on the shared step counter, counting down by 1. The bounds are
// the loop's own, fixed when it starts; the counter is read afresh at every test, so whatever a
// nested run left in it decides whether this loop goes on. After the loop ends by its own test
// the counter holds one less than the phase's last step.
//
// A value, so that a run can keep its loop while it waits between two steps.
struct PhaseLoop {
    JourneyPhase phase;

    void start(std::int16_t &counter) const { counter = phase.first; }
    bool goesOn(std::int16_t counter) const { return counter >= phase.last; }
    static void next(std::int16_t &counter) { --counter; }
};

// The whole loop at once, for work that never waits (the instant graph).
template <class Step> void phaseLoop(std::int16_t &counter, JourneyPhase phase, Step &&step) {
    const PhaseLoop loop{phase};
    for (loop.start(counter); loop.goesOn(counter); PhaseLoop::next(counter))
        step(static_cast<int>(counter));
}
