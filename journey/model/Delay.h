#pragma once

#include "RunStop.h"

#include <cstdint>

class EventSeam;

// Waits at least `ms` milliseconds of the seam's clock while serving window events, so every
// control stays live during a run. A count of 0 or less returns at once without serving any.
// Each pass may sleep until the next event or the deadline, whichever comes first, so the wait
// does not spin; elapsed time is an unsigned difference of the 32-bit count and survives a wrap.
// The wait of a `run` that is stopped ends after the pass in which the stop came.
void Delay(EventSeam &seam, std::int32_t ms, const RunStop::Run *run = nullptr);
