#include "InstantGraph.h"

#include "Form1.h"
#include "GraphLines.h"
#include "InitialScreen.h"
#include "PhaseLoop.h"
#include "SceneLine.h"

#include <QCheckBox>

void InstantGraph(Form1 &form) {
    InitialScreen(form);
    for (const JourneyPhase phase : JourneyPhases) {
        PhaseLoop(form.StepCounter, phase, [&form, phase](int i) {
            if (Value(form.Check7[0]) == 1) {
                if (phase == SecondWalk && Value(form.Check7[1]) == 0)
                    form.Line12->setBorderWidth(5);
                DrawGraphP(form, phase, i);
            }
            if (Value(form.Check7[1]) == 1)
                DrawGraphQ(form, i);
        });
    }
}
