#pragma once

#include "JourneyModel.h"

class EventSeam;
class Form1;

// The manual run's stop after step i of `phase`: when one is due, enables "次" and serves events
// until NextFlag is set (at least one pass, the first taking only what is pending), then clears
// it. The step is the run's own, taken before its wait, whatever a nested run left in
// StepCounter since.
void ManualPause(Form1 &form, EventSeam &seam, int i, JourneyPhase phase);
