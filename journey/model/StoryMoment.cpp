#include "StoryMoment.h"

#include <algorithm>

namespace {

// Tenths of a minute walked at step i, within the walk.
int walkedAt(int i) {
    return FirstWalk.first - std::clamp(i, int{SecondWalk.last}, int{FirstWalk.first});
}

constexpr int lastWalked = FirstWalk.first - SecondWalk.last;

} // namespace

int markBefore(int i) {
    const int walked = walkedAt(i);
    const int before = walked == 0 ? 0 : (walked - 1) / stepsPerMark * stepsPerMark;
    return FirstWalk.first - before;
}

int markAfter(int i) {
    const int after = std::min(lastWalked, (walkedAt(i) / stepsPerMark + 1) * stepsPerMark);
    return FirstWalk.first - after;
}

std::vector<StepFrame> momentFrames(Walkers walkers, int i, const IndicatorSwitches &on) {
    const JourneyPhase shown = phaseOf(i);
    std::vector<StepFrame> frames;
    for (const JourneyPhase phase : journeyPhases) {
        if (phase == shown)
            break;
        frames.push_back(stepFrame(walkers, phase, phase.last, on));
    }
    frames.push_back(stepFrame(walkers, shown, i, on));
    return frames;
}
