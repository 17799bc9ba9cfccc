#pragma once

#include "JourneyModel.h"
#include "RunStop.h"
#include "StackGuard.h"
#include "SpokenStanding.h"

#include <QObject>

#include <functional>

class EventSeam;
class Form1;

// The animated runs of the journey, automatic and manual, of P alone and of both walkers, and the
// instant graph; all share the form's step counter and wait through the event seam. The runs
// serve events inside their waits, so any of them may start inside another: the nested one
// leaves the counter past the end, and the interrupted run ends its current phase there.
class Runs : public QObject {
    Q_OBJECT
public:
    // Connects the run buttons, "次" and "グラフ表示" of `form` to the handlers below.
    Runs(Form1 &form, EventSeam &seam);

    enum class Pace { Automatic, Manual };

    // One whole run from the initial screen; returns after its last step, or after the step
    // in which it was stopped.
    void run(Walkers walkers, Pace pace);
    // "グラフ表示".
    void showInstantGraph();
    // "次": lets the manual run waiting at a pause, or the next one to pause, go on.
    void next();
    // Esc: ends every run in progress where it stands (a manual run still greys "次" as it
    // ends); false when no run was going.
    bool stopAll() { return stop_.stopAll(); }
    // Runs in progress, the stopped ones that have not yet returned among them.
    int running() const { return stop_.running(); }

    const StackGuard &stackGuard() const { return guard_; }

signals:
    // A run or the instant graph has returned (a nested one too).
    void returned();

private:
    // A press that starts a run or the instant graph: refused with the system beep when the
    // stack could not carry one more level of nesting.
    void press(const std::function<void()> &start);

    Form1 &form_;
    EventSeam &seam_;
    StackGuard guard_;
    RunStop stop_;
    SpokenStanding standing_;
};
