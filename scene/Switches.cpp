#include "Switches.h"

#include "Form1.h"
#include "IdlePlaces.h"
#include "TextBox.h"

#include <QCheckBox>

using namespace IdlePlaces;

void Check1Click(Form1 &form) {
    if (!form.Check1->isChecked())
        parkPositionLines(form);
}

void Check2Click(Form1 &form) {
    if (!form.Check2->isChecked())
        park(*form.Line5, gapLine);
}

void Check3Click(Form1 &form) {
    if (!form.Check3->isChecked())
        park(*form.Line6, timeLine);
}

void Check4Click(Form1 &form) {
    if (!form.Check4->isChecked()) {
        park(*form.Text2, timeValue);
        form.Text2->setText(QStringLiteral("0.0"));
    }
}

void Check6Click(Form1 &form) {
    if (!form.Check6->isChecked()) {
        park(*form.Text3, gapValue);
        form.Text3->setText(QStringLiteral("000"));
    }
}
