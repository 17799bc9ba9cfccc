#include "PauseRule.h"

#include <cmath>

bool pauseDue(int i, JourneyPhase phase) {
    // The minutes exactly as the time label reads them back.
    const double v = StepTime(i);
    if (v / 5 != std::floor(v / 5))
        return false;
    return !(phase == SecondWalk && v == 50);
}
