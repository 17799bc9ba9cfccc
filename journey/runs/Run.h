#pragma once

#include "Delay.h"
#include "JourneyModel.h"
#include "PhaseLoop.h"
#include "RunStop.h"

#include <cstddef>
#include <cstdint>

class EventSeam;
class Form1;
class KnownDisplayDelay;
class SpokenStanding;

// One animated run (automatic or manual, P alone or P and Q) as a value: which phase it is in,
// the step it shows, and the wait it stands in, so that it can return to the event loop at each
// wait and be resumed there. Its course is the run's frame: the initial screen, then for each
// phase the loop on the shared step counter; a step shows its frame, waits the display delay,
// and in a manual run makes the five-minute pause.
class Run {
public:
    enum class Pace { Automatic, Manual };

    Run(Walkers walkers, Pace pace, RunStop &stop) : walkers_(walkers), pace_(pace), self_(stop) {}

    // What the run and its waits work on.
    struct Window {
        Form1 &form;
        EventSeam &seam;
        SpokenStanding &standing;
        KnownDisplayDelay &delay;
    };

    // Goes on from where the run stands until it waits (it has asked the seam for its wake-up)
    // or has ended; true when it has ended.
    bool goOn(const Window &window);

    // Whether the run stands in a manual pause, where only an event can end its wait.
    bool pausing() const { return at_ == At::Pausing; }
    // Moves a run standing in a manual pause to the pause at another five-minute mark, with the
    // step counter: "次" then goes on from that mark in the loop of the phase that holds it, and
    // on through the later phases, as a run that had reached the mark by itself.
    void movePauseTo(std::int16_t mark, std::int16_t &counter);
    Walkers walkers() const { return walkers_; }
    // Whether Esc has stopped it.
    bool stopped() const { return self_.stopped(); }

private:
    enum class At : std::uint8_t { Start, Phase, LoopTest, Delaying, Pause, Pausing, StepEnd, End };

    Walkers walkers_;
    Pace pace_;
    At at_ = At::Start;
    std::uint8_t phaseIndex_ = 0;
    // Whether it has waited at a pause yet: the first wait may take the focus to "次".
    bool waited_ = false;
    // The step the run shows, as it read it from the counter before its wait: a nested run may
    // change the counter meanwhile.
    std::int16_t step_ = 0;
    Delay delay_{0, 0};
    RunStop::Run self_;
};
