#include "InstantGraph.h"

#include "ApplyStepFrame.h"
#include "Form1.h"
#include "InitialScreen.h"
#include "PhaseLoop.h"
#include "SceneLine.h"
#include "StepFrame.h"

#include <QCheckBox>

void instantGraph(Form1 &form) {
    InitialScreen(form);
    for (const JourneyPhase phase : journeyPhases) {
        phaseLoop(form.StepCounter, phase, [&form, phase](int i) {
            if (form.Check7[0]->isChecked()) {
                if (phase == SecondWalk && !form.Check7[1]->isChecked())
                    form.Line12->setBorderWidth(loneSecondStretchWidth);
                setEnds(graphLineOf(form, phase), graphLineP(phase, i));
            }
            if (form.Check7[1]->isChecked())
                setEnds(*form.Line10, graphLineQ(i));
        });
    }
    emit form.graphDrawn();
}
