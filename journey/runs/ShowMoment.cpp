#include "ShowMoment.h"

#include "ApplyStepFrame.h"
#include "Form1.h"
#include "InitialScreen.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "StoryMoment.h"

void showMoment(Form1 &form, Shown shown, int i) {
    parkTheWalk(form);
    const Walkers walkers = shown == Shown::P ? Walkers::P : Walkers::PQ;
    std::vector<StepFrame> frames = momentFrames(walkers, i, switchesOf(form));
    if (shown == Shown::Q) {
        // Q alone: what belongs to P, and the gap between them, stays idle.
        for (StepFrame &frame : frames) {
            frame.graphP.reset();
            frame.mapPositionP.reset();
            frame.graphPositionP.reset();
            frame.gapLine.reset();
            frame.gapValue.reset();
        }
    }
    // A run of P alone widens the second walk's line as it starts that walk.
    if (walkers == Walkers::P && phaseOf(i) == SecondWalk)
        form.Line12->setBorderWidth(loneSecondStretchWidth);
    for (const StepFrame &frame : frames)
        applyStepFrame(form, frame);
    if (shown == Shown::Q)
        form.Shape1[0]->setTop(600);

    // The table of values hears what a run would have told it on its way here; no run walks Q
    // alone, so for Q alone it stays empty.
    emit form.screenReset();
    if (shown == Shown::Q)
        return;
    for (int mark = FirstWalk.first; mark > i; mark -= stepsPerMark)
        emit form.stepShown(walkers, mark);
    emit form.stepShown(walkers, i);
}
