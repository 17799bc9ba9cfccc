#pragma once

#include "JourneyModel.h"
#include "SpokenStanding.h"

#include <QObject>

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

    // One whole run from the initial screen; returns after its last step.
    void run(Walkers walkers, Pace pace);
    // "グラフ表示".
    void showInstantGraph();
    // "次": lets the manual run waiting at a pause, or the next one to pause, go on.
    void next();
    // Whether a run is in progress (waiting in a delay or a pause, or nested in one).
    bool isGoing() const { return depth_ > 0; }

signals:
    // A run or the instant graph has returned (a nested one too).
    void returned();

private:
    Form1 &form_;
    EventSeam &seam_;
    int depth_ = 0; // runs in progress, nested ones included
    SpokenStanding standing_;
};
