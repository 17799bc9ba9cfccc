#include "Run.h"

#include "ApplyStepFrame.h"
#include "EventSeam.h"
#include "FaceButton.h"
#include "Form1.h"
#include "InitialScreen.h"
#include "KnownDisplayDelay.h"
#include "PauseRule.h"
#include "SceneLine.h"
#include "SpokenStanding.h"
#include "StepFrame.h"

#include <algorithm>

bool Run::goOn(const Window &window) {
    Form1 &form = window.form;
    EventSeam &seam = window.seam;
    std::int16_t &counter = form.StepCounter;
    for (;;) {
        // Past the last phase, the last: only the end is left to do there.
        const JourneyPhase phase =
            journeyPhases[std::min<std::size_t>(phaseIndex_, journeyPhases.size() - 1)];
        const PhaseLoop loop{phase};
        switch (at_) {
        case At::Start:
            InitialScreen(form);
            window.standing.start(walkers_, pace_ == Pace::Manual);
            at_ = At::Phase;
            break;
        case At::Phase:
            if (phaseIndex_ == journeyPhases.size() || self_.stopped()) {
                at_ = At::End;
                break;
            }
            if (phase == SecondWalk && walkers_ == Walkers::P)
                form.Line12->setBorderWidth(loneSecondStretchWidth);
            loop.start(counter);
            at_ = At::LoopTest;
            break;
        case At::LoopTest:
            if (!loop.goesOn(counter)) {
                ++phaseIndex_;
                at_ = At::Phase;
                break;
            }
            step_ = counter;
            applyStepFrame(form, stepFrame(walkers_, phase, step_, switchesOf(form)));
            window.standing.follow(walkers_, step_);
            emit form.stepShown(walkers_, step_);
            delay_ = Delay(seam.tickCount(), window.delay.now());
            if (!delay_.waits()) {
                // No wait at all: no event is served.
                at_ = At::Pause;
                break;
            }
            at_ = At::Delaying;
            seam.wakeAfter(delay_.remaining(seam.tickCount()));
            return false;
        case At::Delaying:
            // Woken: by its timer, by the return of a run nested on top of it, or by Esc. The
            // clock decides, so no wait is shorter than asked.
            if (!self_.stopped()) {
                if (const std::int32_t left = delay_.remaining(seam.tickCount()); left > 0) {
                    seam.wakeAfter(left);
                    return false;
                }
            }
            at_ = At::Pause;
            break;
        case At::Pause:
            at_ = At::StepEnd;
            if (pace_ == Pace::Manual && !self_.stopped() && pauseDue(step_, phase)) {
                form.Command6->setEnabled(true);
                // Only where the run will wait: the pause at 0.0, and one after an early press
                // of "次", pass at once. "次" is enabled first, so that the focus may go there.
                if (form.NextFlag == 0) {
                    window.standing.pause(walkers_, !waited_);
                    waited_ = true;
                }
                // The event loop serves what is pending at least once, even when NextFlag is
                // set already.
                at_ = At::Pausing;
                seam.wakeAfter(0);
                return false;
            }
            break;
        case At::Pausing:
            // A stopped pause ends and leaves NextFlag as it is.
            if (!self_.stopped()) {
                if (form.NextFlag == 0) {
                    // Nothing but an event can end it now: no timer, no spinning.
                    seam.wakeAfter(-1);
                    return false;
                }
                form.NextFlag = 0;
            }
            at_ = At::StepEnd;
            break;
        case At::StepEnd:
            // A stopped run leaves the counter at its step.
            if (self_.stopped()) {
                at_ = At::End;
                break;
            }
            PhaseLoop::next(counter);
            at_ = At::LoopTest;
            break;
        case At::End:
            // The end is told by `Runs`, once for all the runs a stop ends together.
            if (pace_ == Pace::Manual) {
                window.standing.beforeNextGreys(self_.stopped());
                form.Command6->setEnabled(false);
            }
            return true;
        }
    }
}

void Run::movePauseTo(std::int16_t mark, std::int16_t &counter) {
    const JourneyPhase phase = phaseOf(mark);
    phaseIndex_ = static_cast<std::uint8_t>(
        std::find(journeyPhases.begin(), journeyPhases.end(), phase) - journeyPhases.begin());
    step_ = mark;
    counter = mark;
}
