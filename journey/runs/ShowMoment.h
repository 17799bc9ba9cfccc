#pragma once

#include "JourneyModel.h"

class Form1;

// Who a moment of the story shows: the walkers of a run, or of the instant graph, which may have
// drawn Q alone.
enum class Shown { P, Q, PQ };

// Shows step i of the story on the window exactly as a fresh run of `shown` leaves it right
// after that step, with the switches as they are now: the markers, every graph line (the earlier
// phases' too), each indicator whose switch is ticked, the time box; then it raises the reset and
// the marks up to i as a run would, so the table of values follows. Nothing waits, no run starts
// or stops, and the pen's writing and choice, "次" and NextFlag stay as they are.
void showMoment(Form1 &form, Shown shown, int i);
