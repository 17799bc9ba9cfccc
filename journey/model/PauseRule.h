#pragma once

#include "JourneyModel.h"

// Whether a manual run stops after step i of `phase`: at every whole multiple of five minutes,
// except at 50.0 in the second walk, where the run ends instead.
bool pauseDue(int i, JourneyPhase phase);
