#include "InitialScreen.h"

#include "FaceButton.h"
#include "Form1.h"
#include "IdlePlaces.h"
#include "JourneyModel.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "TextBox.h"

#include <QRadioButton>

namespace {

// The indicators and graph lines at their idle places, in the order of the reset.
void parkLinesAndBoxes(Form1 &form) {
    using namespace IdlePlaces;
    park(*form.Text2, timeValue);
    park(*form.Text3, gapValue);
    parkPositionLines(form);
    park(*form.Line5, gapLine);
    park(*form.Line6, timeLine);
    park(*form.Line9, graphP1);
    park(*form.Line10, graphQ);
    park(*form.Line11, graphP2);
    park(*form.Line12, graphP3);
}

} // namespace

void InitialScreen(Form1 &form) {
    form.Text1->setText(QStringLiteral("0.0"));
    form.NextFlag = 1;
    // Selecting red thin runs the pen choice handler at once when the selection changes.
    form.Option1[0]->setChecked(true);
    form.PenColor = 12;
    form.Line12->setBorderWidth(sharedSecondStretchWidth);
    form.Command6->setEnabled(false);
    form.Shape1[0]->setTop(600);
    form.Shape1[1]->setTop(600);
    form.Shape3->setVisible(false);
    parkLinesAndBoxes(form);
    emit form.screenReset();
}

void parkTheWalk(Form1 &form) {
    form.Text1->setText(QStringLiteral("0.0"));
    form.Line12->setBorderWidth(sharedSecondStretchWidth);
    form.Shape1[0]->setTop(600);
    form.Shape1[1]->setTop(600);
    parkLinesAndBoxes(form);
}
