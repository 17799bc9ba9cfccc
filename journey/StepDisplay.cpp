#include "StepDisplay.h"

#include "Form1.h"
#include "GraphLines.h"
#include "NumberText.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QString>

#include <cmath>

namespace {

// Position lines, time line: X1, X2, then the equal heights Y1, Y2.
void setLevel(SceneLine &line, float x1, float x2, double y) {
    line.setEnds(x1, Stored(y), x2, Stored(y));
}

// The left edge of the graph area in window pixels, where the map halves of the position
// lines end.
constexpr float graphAreaLeft = 280;

// P's height for the map position line: in the second walk it is read back from the marker,
// which the step has just moved.
double mapLineP(const Form1 &form, JourneyPhase phase, int i) {
    if (phase == SecondWalk)
        return double{form.Shape1[0]->top()} + 1;
    return MapLineY(PTop(i));
}

// The gap in whole metres: it grows while P walks ahead, shrinks while P rests, and is gone
// once Q has caught up.
double gapMetres(JourneyPhase phase, double minutes) {
    if (phase == FirstWalk)
        return std::floor(minutes * 16);
    if (phase == Rest)
        return std::floor(320 - (minutes - 20) * 64);
    return 0;
}

void showPositions(Form1 &form, Walkers walkers, JourneyPhase phase, int i) {
    const float x = Stored(GraphX(i));
    setLevel(*form.Line3[0], form.Shape1[0]->left() - 10, graphAreaLeft, mapLineP(form, phase, i));
    setLevel(*form.Line3[1], 0, x, GraphLineY(PTop(i)));
    if (walkers == Walkers::P)
        return;
    // Q's map line stands where Q's marker stood a step before.
    setLevel(*form.Line4[0], form.Shape1[1]->left() - 10, graphAreaLeft, QTop(i + 1));
    setLevel(*form.Line4[1], 0, x, GraphLineY(QTop(i)));
}

// P's end of the gap line: at P's position line while P walks first, at P's graph point after.
double gapEndP(JourneyPhase phase, int i) {
    return phase == FirstWalk ? GraphLineY(PTop(i)) : GraphY(PTop(i));
}

void showGapLine(Form1 &form, JourneyPhase phase, int i) {
    form.Line5->setEnds(Stored(GraphX(i)), Stored(gapEndP(phase, i)), Stored(GraphX(i)),
                        Stored(GraphLineY(QTop(i))));
}

// The gap value sits beside the middle of the gap line, 5 px to its right.
void showGapValue(Form1 &form, JourneyPhase phase, int i, double minutes) {
    TextBox &box = *form.Text3;
    box.setText(QString::fromStdString(FormatNumber(gapMetres(phase, minutes))));
    box.setTop(Stored((gapEndP(phase, i) + QTop(i) - 97) / 2 - 14));
    box.setLeft(Stored((600 - i) + 75));
}

} // namespace

std::string ShowStep(Form1 &form, Walkers walkers, JourneyPhase phase, int i) {
    form.Shape1[0]->setTop(Stored(PTop(i)));
    if (walkers == Walkers::PQ)
        form.Shape1[1]->setTop(Stored(QTop(i)));
    std::string label = TimeLabel(i);
    const QString labelText = QString::fromStdString(label);
    form.Text1->setText(labelText);

    if (Value(form.Check5) == 1) {
        DrawGraphP(form, phase, i);
        if (walkers == Walkers::PQ)
            DrawGraphQ(form, i);
    }
    if (Value(form.Check1) == 1)
        showPositions(form, walkers, phase, i);
    if (Value(form.Check3) == 1) {
        form.Line6->setEnds(Stored(GraphX(i)), 55, Stored(GraphX(i)), 503);
    }
    if (Value(form.Check4) == 1) {
        form.Text2->setText(labelText);
        form.Text2->setTop(510);
        form.Text2->setLeft(Stored(ValueLeft(i)));
    }
    if (walkers == Walkers::P)
        return label;
    if (Value(form.Check2) == 1)
        showGapLine(form, phase, i);
    if (Value(form.Check6) == 1)
        showGapValue(form, phase, i, ReadNumber(label));
    return label;
}
