#pragma once

#include "StepFrame.h"

class Form1;
class SceneLine;

// The six indicator switches of the form as they are now.
IndicatorSwitches switchesOf(const Form1 &form);

// Writes one step's frame to the window in the fixed order of a step: the markers, the time
// box, then each indicator the frame holds (graph, position, time line, time value, gap line,
// gap value). What the frame leaves out is not touched.
void applyStepFrame(Form1 &form, const StepFrame &frame);

// P's graph line of a phase: Line9 in the first walk, Line11 in the rest, Line12 after.
SceneLine &graphLineOf(Form1 &form, JourneyPhase phase);

// Sets a line's four ends at once.
void setEnds(SceneLine &line, const LineEnds &ends);
