#pragma once

#include "JourneyModel.h"

#include <cstdint>
#include <utility>

// One counted loop over a phase on the shared step counter, counting down by 1. The bounds are
// the loop's own, fixed when it starts; the counter is read afresh at every test, so whatever a
// nested run left in it decides whether this loop goes on. After the loop ends by its own test
// the counter holds one less than the phase's last step. When `stopped` holds after a step, the
// loop ends there and leaves the counter at that step.
template <class Step, class Stopped>
void phaseLoop(std::int16_t &counter, JourneyPhase phase, Step &&step, Stopped &&stopped) {
    const std::int16_t last = phase.last;
    for (counter = phase.first; counter >= last; --counter) {
        step(static_cast<int>(counter));
        if (stopped())
            return;
    }
}

template <class Step> void phaseLoop(std::int16_t &counter, JourneyPhase phase, Step &&step) {
    phaseLoop(counter, phase, std::forward<Step>(step), [] { return false; });
}
