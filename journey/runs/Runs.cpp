#include "Runs.h"

#include "ApplyStepFrame.h"
#include "Delay.h"
#include "DisplayDelay.h"
#include "EventSeam.h"
#include "FaceButton.h"
#include "Form1.h"
#include "InitialScreen.h"
#include "InstantGraph.h"
#include "ManualPause.h"
#include "PauseRule.h"
#include "PhaseLoop.h"
#include "SceneLine.h"
#include "StepFrame.h"

Runs::Runs(Form1 &form, EventSeam &seam) : form_(form), seam_(seam), standing_(form) {
    auto connectRun = [this](FaceButton *button, Walkers walkers, Pace pace) {
        connect(button, &QPushButton::clicked, this,
                [this, walkers, pace] { press([this, walkers, pace] { run(walkers, pace); }); });
    };
    connectRun(form.Command1, Walkers::P, Pace::Automatic);
    connectRun(form.Command2, Walkers::PQ, Pace::Automatic);
    connectRun(form.Command4, Walkers::P, Pace::Manual);
    connectRun(form.Command5, Walkers::PQ, Pace::Manual);
    connect(form.Command6, &QPushButton::clicked, this, &Runs::next);
    connect(form.Command7, &QPushButton::clicked, this,
            [this] { press([this] { showInstantGraph(); }); });
}

void Runs::press(const std::function<void()> &start) {
    if (auto level = guard_.enter(LESSON_STACK_POINTER()))
        start();
    else
        seam_.beep();
}

void Runs::next() {
    form_.NextFlag = 1;
}

void Runs::showInstantGraph() {
    instantGraph(form_);
    emit returned();
}

void Runs::run(Walkers walkers, Pace pace) {
    const RunStop::Run self(stop_);
    InitialScreen(form_);
    standing_.forget();
    for (const JourneyPhase phase : journeyPhases) {
        if (self.stopped())
            break;
        if (phase == SecondWalk && walkers == Walkers::P)
            form_.Line12->setBorderWidth(loneSecondStretchWidth);
        phaseLoop(
            form_.StepCounter, phase,
            [this, walkers, pace, phase, &self](int i) {
                applyStepFrame(form_, stepFrame(walkers, phase, i, switchesOf(form_)));
                standing_.follow(walkers, i);
                emit form_.stepShown(walkers, i);
                Delay(seam_, displayDelay(*form_.Combo1), &self);
                if (pace == Pace::Manual && !self.stopped()) {
                    // Only where the run will wait: the pause at 0.0, and one after an early
                    // press of "次", pass at once.
                    if (pauseDue(i, phase) && form_.NextFlag == 0)
                        standing_.speak();
                    ManualPause(form_, seam_, i, phase, &self);
                }
            },
            [&self] { return self.stopped(); });
    }
    if (pace == Pace::Manual)
        form_.Command6->setEnabled(false);
    standing_.speak();
    emit returned();
}
