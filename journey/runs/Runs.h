#pragma once

#include "JourneyModel.h"
#include "KnownDisplayDelay.h"
#include "Run.h"
#include "RunStop.h"
#include "SpokenStanding.h"

#include <QObject>

#include <cstddef>
#include <deque>

class EventSeam;
class Form1;

// The animated runs of the journey, automatic and manual, of P alone and of both walkers, and the
// instant graph; all share the form's step counter. A run that waits returns to the event loop,
// so any run may start while another waits: it goes on top of a stack of runs, and only the top
// one goes on. When it returns, the run below finishes the wait it stood in and, having found
// the counter past the end, ends its current phase there.
class Runs : public QObject {
    Q_OBJECT
public:
    using Pace = Run::Pace;

    // How deep runs may nest, on every platform alike: a press beyond it is refused with the
    // beep. A level is a few dozen bytes, so the limit only keeps an auto-clicker from growing
    // the stack of runs without end.
    static constexpr std::size_t nestingLimit = 10'000;

    // Connects the run buttons, "次" and "グラフ表示" of `form` to the handlers below, and takes
    // the seam's wake-up.
    Runs(Form1 &form, EventSeam &seam);

    // A run from the initial screen, on top of any run that waits: goes until its first wait
    // (or, when it never waits, to its end) and returns; the event loop resumes it.
    void run(Walkers walkers, Pace pace);
    // "グラフ表示": to its end at once.
    void showInstantGraph();
    // "次": lets the manual run waiting at a pause, or the next one to pause, go on.
    void next();
    // Esc: ends every run in progress where it stands (a manual run still greys "次" as it
    // ends); false when no run was going.
    bool stopAll();
    // Runs in progress, the stopped ones that have not yet returned among them.
    int running() const { return static_cast<int>(stack_.size()); }
    // Whether the run on top stands in a manual pause.
    bool pausing() const { return !stack_.empty() && stack_.back().pausing(); }
    // Moves that pause to the five-minute mark `mark` (see Run::movePauseTo).
    void movePauseTo(int mark);
    // Where things stand, as a screen reader hears it.
    SpokenStanding &standing() { return standing_; }
    // The most levels of runs (the instant graph counted) in progress at once so far.
    std::size_t deepest() const { return deepest_; }

signals:
    // A run or the instant graph has returned (a nested one too).
    void returned();

private:
    // Whether a press may start one more level; beeps when it may not.
    bool admit(std::size_t levels);
    // A waiting pause looks at NextFlag again once the event now served is done with.
    void recheckPause();
    // Goes on with the run on top until it waits; a run that ends is taken off, and the one
    // below goes on after one pass of the event loop, as it would after any event.
    void goOn();

    Form1 &form_;
    EventSeam &seam_;
    RunStop stop_;
    SpokenStanding standing_;
    KnownDisplayDelay delay_;
    std::deque<Run> stack_;
    std::size_t deepest_ = 0;
};
