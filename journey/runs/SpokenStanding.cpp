#include "SpokenStanding.h"

#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "StandingSentence.h"

#include <QKeySequence>
#include <QShortcut>

SpokenStanding::SpokenStanding(Form1 &form) : form_(form), step_(FirstWalk.first) {
    // Window-wide, like the presenter keys: the focus may be anywhere when the teacher asks.
    auto *again = new QShortcut(QKeySequence(Qt::Key_F2), &form);
    connect(again, &QShortcut::activated, this, &SpokenStanding::speak);
    // Every reset of the screen but a run's own start, which the run reports itself.
    connect(form.Command3, &QPushButton::clicked, this, &SpokenStanding::forget);
    connect(form.Command7, &QPushButton::clicked, this, &SpokenStanding::forget);
    connect(form.graph(), &GraphCanvas::mouseDown, this,
            [this](Qt::MouseButtons button, Qt::KeyboardModifiers, QPointF) {
                if (button == Qt::RightButton)
                    forget();
            });
}

void SpokenStanding::follow(Walkers walkers, int i) {
    walkers_ = walkers;
    step_ = i;
}

void SpokenStanding::speak() {
    describe(QString::fromStdString(standingSentenceAt(step_, walkers_ == Walkers::PQ)));
}

void SpokenStanding::forget() {
    step_ = FirstWalk.first;
    describe(QString());
}

void SpokenStanding::describe(const QString &sentence) {
    // Each setting announces a change of description, even to the same words: F2 repeats.
    form_.graph()->setAccessibleDescription(sentence);
    form_.Command6->setAccessibleDescription(sentence);
}
