#include "Runs.h"

#include "EventSeam.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "HeldRepaints.h"
#include "InstantGraph.h"

#include <QCheckBox>

#include <algorithm>

Runs::Runs(Form1 &form, EventSeam &seam)
    : form_(form), seam_(seam), standing_(form), delay_(*form.Combo1) {
    seam_.wake = [this] { goOn(); };
    auto connectRun = [this](FaceButton *button, Walkers walkers, Pace pace) {
        connect(button, &QPushButton::clicked, this, [this, walkers, pace] { run(walkers, pace); });
    };
    connectRun(form.Command1, Walkers::P, Pace::Automatic);
    connectRun(form.Command2, Walkers::PQ, Pace::Automatic);
    connectRun(form.Command4, Walkers::P, Pace::Manual);
    connectRun(form.Command5, Walkers::PQ, Pace::Manual);
    connect(form.Command6, &QPushButton::clicked, this, &Runs::next);
    connect(form.Command7, &QPushButton::clicked, this, &Runs::showInstantGraph);
    // The initial screen sets NextFlag: "初期画面", and a right click in the graph area.
    connect(form.Command3, &QPushButton::clicked, this, &Runs::recheckPause);
    connect(form.graph(), &GraphCanvas::mouseDown, this, &Runs::recheckPause);
}

bool Runs::admit(std::size_t levels) {
    if (levels >= nestingLimit) {
        seam_.beep();
        return false;
    }
    deepest_ = std::max(deepest_, levels + 1);
    return true;
}

void Runs::run(Walkers walkers, Pace pace) {
    if (!admit(stack_.size()))
        return;
    stack_.emplace_back(walkers, pace, stop_);
    goOn();
}

void Runs::showInstantGraph() {
    if (!admit(stack_.size()))
        return;
    instantGraph(form_);
    standing_.drawn(form_.Check7[0]->isChecked(), form_.Check7[1]->isChecked());
    emit returned();
    // A run it interrupted finishes its wait as after any event.
    if (!stack_.empty())
        seam_.wakeAfter(0);
}

void Runs::next() {
    form_.NextFlag = 1;
    recheckPause();
}

void Runs::recheckPause() {
    if (!stack_.empty() && stack_.back().pausing())
        seam_.wakeAfter(0);
}

void Runs::movePauseTo(int mark) {
    if (pausing())
        stack_.back().movePauseTo(static_cast<std::int16_t>(mark), form_.StepCounter);
}

bool Runs::stopAll() {
    if (!stop_.stopAll())
        return false;
    // The run on top ends at its wake-up, then each one below in turn.
    seam_.wakeAfter(0);
    return true;
}

void Runs::goOn() {
    // Nothing is painted before the runs return to the event loop: a run that does not wait
    // shows all its steps here, and each canvas asks for one repaint of all they changed.
    const HeldRepaints held;
    while (!stack_.empty()) {
        if (!stack_.back().goOn({form_, seam_, standing_, delay_}))
            return;
        const bool stopped = stack_.back().stopped();
        stack_.pop_back();
        // A run stopped together with the one above ends with it at once; any other finishes
        // its wait after one pass of the event loop, as after any event.
        const bool endsWithIt = !stack_.empty() && stack_.back().stopped();
        // The end of the last of the runs a stop ends together is told, once for them all.
        if (!endsWithIt)
            standing_.end(stopped);
        emit returned();
        if (!stack_.empty() && !endsWithIt) {
            seam_.wakeAfter(0);
            return;
        }
    }
    seam_.wakeAfter(-1);
}
