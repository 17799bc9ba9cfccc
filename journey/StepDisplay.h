#pragma once

#include "JourneyModel.h"

#include <string>

class Form1;

// Who walks in a run: P alone, or P and Q with the gap between them.
enum class Walkers { P, PQ };

// Shows step i of a run in the phase its loop walks: the markers, the time box, then each
// indicator whose switch is ticked at this moment (graph, position, time line, time value, and
// for both walkers the gap line and gap value). The automatic and manual runs share it. Returns
// the step's time label, which the manual pause reads.
std::string ShowStep(Form1 &form, Walkers walkers, JourneyPhase phase, int i);
