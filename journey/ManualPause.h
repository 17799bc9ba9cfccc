#pragma once

#include "JourneyModel.h"
#include "RunStop.h"

#include <string_view>

class EventSeam;
class Form1;

// Whether a manual run stops after the step whose time label is `label`: at every whole
// multiple of five minutes, except at 50.0 in the second walk, where the run ends instead.
bool PauseDue(std::string_view label, JourneyPhase phase);

// The manual run's stop after a step: when one is due, enables "次" and serves events until
// NextFlag is set (at least one pass, the first taking only what is pending), then clears it.
// The pause of a `run` that is stopped ends after the pass in which the stop came, and leaves
// NextFlag as it is.
void ManualPause(Form1 &form, EventSeam &seam, std::string_view label, JourneyPhase phase,
                 const RunStop::Run *run = nullptr);
