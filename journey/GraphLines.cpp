#include "GraphLines.h"

#include "Form1.h"
#include "SceneLine.h"

namespace {

// Every graph line starts one pixel below the graph point of its first step; the rest and the
// second walk start at P's point of their first steps.
void drawFrom(SceneLine &line, float x1, float y1, int i, double top) {
    line.setEnds(x1, y1, Stored(GraphX(i)), Stored(GraphY(top)));
}

} // namespace

void DrawGraphP(Form1 &form, JourneyPhase phase, int i) {
    if (phase == FirstWalk)
        drawFrom(*form.Line9, 70, 505, i, PTop(i));
    else if (phase == Rest)
        drawFrom(*form.Line11, 270, 304, i, PTop(i));
    else
        drawFrom(*form.Line12, 320, 304, i, PTop(i));
}

void DrawGraphQ(Form1 &form, int i) {
    drawFrom(*form.Line10, 70, 505, i, QTop(i));
}
