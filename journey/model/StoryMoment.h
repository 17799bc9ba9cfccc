#pragma once

#include "StepFrame.h"

#include <vector>

// The moments of the story a lesson can show on demand: any step of a run, and the five-minute
// marks between which the moving keys go (steps 600, 550, ..., 100: 0.0 to 50.0 minutes).

inline constexpr int stepsPerMark = 50;

// The mark before step i in the story's time (a larger step) and the one after it; at either end
// of the walk, that end.
int markBefore(int i);
int markAfter(int i);

// The frames that put the window where a fresh run of `walkers` stands right after step i: the
// last step of every phase before i's (their graph lines, which a run leaves behind), then step
// i's own frame. Applied in order on an idle screen, they leave exactly what the run left.
std::vector<StepFrame> momentFrames(Walkers walkers, int i, const IndicatorSwitches &on);
