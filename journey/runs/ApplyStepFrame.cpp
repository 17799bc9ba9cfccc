#include "ApplyStepFrame.h"

#include "Form1.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "TextBox.h"

#include <QCheckBox>
#include <QLatin1StringView>

namespace {

void setIfPresent(SceneLine &line, const std::optional<LineEnds> &ends) {
    if (ends)
        setEnds(line, *ends);
}

// The model writes its numbers in ASCII: each box reads them as they are, unconverted.
QLatin1StringView ascii(const std::string &text) {
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

// Text, then Top, then Left.
void setIfPresent(TextBox &box, const std::optional<ValueBox> &value) {
    if (!value)
        return;
    box.setText(ascii(value->text));
    box.setTop(value->top);
    box.setLeft(value->left);
}

} // namespace

IndicatorSwitches switchesOf(const Form1 &form) {
    return {.position = form.Check1->isChecked(),
            .gapLine = form.Check2->isChecked(),
            .timeLine = form.Check3->isChecked(),
            .timeValue = form.Check4->isChecked(),
            .graph = form.Check5->isChecked(),
            .gapValue = form.Check6->isChecked()};
}

SceneLine &graphLineOf(Form1 &form, JourneyPhase phase) {
    if (phase == FirstWalk)
        return *form.Line9;
    if (phase == Rest)
        return *form.Line11;
    return *form.Line12;
}

void setEnds(SceneLine &line, const LineEnds &ends) {
    line.setEnds(ends.x1, ends.y1, ends.x2, ends.y2);
}

void applyStepFrame(Form1 &form, const StepFrame &frame) {
    form.Shape1[0]->setTop(frame.pTop);
    if (frame.qTop)
        form.Shape1[1]->setTop(*frame.qTop);
    form.Text1->setText(ascii(frame.time));
    setIfPresent(graphLineOf(form, frame.phase), frame.graphP);
    setIfPresent(*form.Line10, frame.graphQ);
    setIfPresent(*form.Line3[0], frame.mapPositionP);
    setIfPresent(*form.Line3[1], frame.graphPositionP);
    setIfPresent(*form.Line4[0], frame.mapPositionQ);
    setIfPresent(*form.Line4[1], frame.graphPositionQ);
    setIfPresent(*form.Line6, frame.timeLine);
    setIfPresent(*form.Text2, frame.timeValue);
    setIfPresent(*form.Line5, frame.gapLine);
    setIfPresent(*form.Text3, frame.gapValue);
}
