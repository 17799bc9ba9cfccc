#pragma once

#include "JourneyModel.h"

#include <cstdint>

// One counted loop over a phase on the shared step counter, counting down by 1. The bounds are
// the loop's own, fixed when it starts; the counter is read afresh at every test, so whatever a
// nested run left in it decides whether this loop goes on. After the loop ends by its own test
// the counter holds one less than the phase's last step.
template <class Step> void phaseLoop(std::int16_t &counter, JourneyPhase phase, Step &&step) {
    const std::int16_t last = phase.last;
    for (counter = phase.first; counter >= last; --counter)
        step(static_cast<int>(counter));
}
