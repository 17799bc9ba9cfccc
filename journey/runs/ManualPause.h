#pragma once

#include "JourneyModel.h"
#include "RunStop.h"

class EventSeam;
class Form1;

// The manual run's stop after step i of `phase`: when one is due, enables "次" and serves events
// until NextFlag is set (at least one pass, the first taking only what is pending), then clears
// it. The step is the run's own, taken before its wait, whatever a nested run left in
// StepCounter since. The pause of a `run` that is stopped ends after the pass in which the stop
// came, and leaves NextFlag as it is.
void ManualPause(Form1 &form, EventSeam &seam, int i, JourneyPhase phase,
                 const RunStop::Run *run = nullptr);
