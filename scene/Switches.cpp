#include "Switches.h"

#include "Form1.h"
#include "IdlePlaces.h"
#include "TextBox.h"

#include <QCheckBox>

using namespace IdlePlaces;

void Check1Click(Form1 &form) {
    if (Value(form.Check1) == 0)
        parkPositionLines(form);
}

void Check2Click(Form1 &form) {
    if (Value(form.Check2) == 0)
        park(*form.Line5, gapLine);
}

void Check3Click(Form1 &form) {
    if (Value(form.Check3) == 0)
        park(*form.Line6, timeLine);
}

void Check4Click(Form1 &form) {
    if (Value(form.Check4) == 0) {
        park(*form.Text2, timeValue);
        form.Text2->setText(QStringLiteral("0.0"));
    }
}

void Check6Click(Form1 &form) {
    if (Value(form.Check6) == 0) {
        park(*form.Text3, gapValue);
        form.Text3->setText(QStringLiteral("000"));
    }
}
