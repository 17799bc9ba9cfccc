#include "Runs.h"

#include "Delay.h"
#include "FaceButton.h"
#include "Form1.h"
#include "InitialScreen.h"
#include "InstantGraph.h"
#include "ManualPause.h"
#include "PhaseLoop.h"
#include "SceneLine.h"

#include <QComboBox>

Runs::Runs(Form1 &form, EventSeam &seam) : form_(form), seam_(seam) {
    auto connect = [this](FaceButton *button, Walkers walkers, Pace pace) {
        QObject::connect(button, &QPushButton::clicked, &form_,
                         [this, walkers, pace] { run(walkers, pace); });
    };
    connect(form.Command1, Walkers::P, Pace::Automatic);
    connect(form.Command2, Walkers::PQ, Pace::Automatic);
    connect(form.Command4, Walkers::P, Pace::Manual);
    connect(form.Command5, Walkers::PQ, Pace::Manual);
    QObject::connect(form.Command6, &QPushButton::clicked, &form_, [this] { next(); });
    QObject::connect(form.Command7, &QPushButton::clicked, &form_, [this] { InstantGraph(form_); });
}

void Runs::next() {
    form_.NextFlag = 1;
}

void Runs::run(Walkers walkers, Pace pace) {
    ++depth_;
    InitialScreen(form_);
    for (const JourneyPhase phase : JourneyPhases) {
        // P alone walks the second stretch with a line as wide as the first two; with Q it stays
        // thinner so Q's line shows along both of its sides.
        if (phase == SecondWalk && walkers == Walkers::P)
            form_.Line12->setBorderWidth(5);
        PhaseLoop(form_.StepCounter, phase, [this, walkers, pace, phase](int i) {
            const std::string label = ShowStep(form_, walkers, phase, i);
            Delay(seam_, DisplayDelay(*form_.Combo1));
            if (pace == Pace::Manual)
                ManualPause(form_, seam_, label, phase);
        });
    }
    if (pace == Pace::Manual)
        form_.Command6->setEnabled(false);
    --depth_;
}
