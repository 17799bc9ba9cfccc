#pragma once

#include "JourneyModel.h"

class Form1;

// The distance-time graph lines of one step, shared by the runs and the instant graph. Each sets
// its whole line from its fixed start to the step's point, in the order X1, Y1, X2, Y2.

// P's line of the phase: Line9 while walking first, Line11 while resting, Line12 after.
void DrawGraphP(Form1 &form, JourneyPhase phase, int i);
// Q's one line, Line10, from its start to the step's point.
void DrawGraphQ(Form1 &form, int i);
