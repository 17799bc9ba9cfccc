#pragma once

#include "JourneyModel.h"

#include <QObject>

class Form1;

// Where things stand, told to a screen reader at the moments a lesson dwells on: the sentence of
// the step the window shows ("15.0分：Ｐさん 1200 m、Ｑさん 960 m、差 240 m") becomes the
// accessible description of the graph area and of "次", and the change is announced, so a
// screen reader with the focus on either speaks it. Between those moments nothing is said.
// F2 tells it again at any time.
class SpokenStanding : public QObject {
    Q_OBJECT
public:
    explicit SpokenStanding(Form1 &form);

    // The step a run has just shown, and who walks in it. Says nothing.
    void follow(Walkers walkers, int i);
    // Tells where things stand at the step shown last.
    void speak();
    // The screen is back at its start: the last sentence no longer holds.
    void forget();

private:
    void describe(const QString &sentence);

    Form1 &form_;
    Walkers walkers_ = Walkers::PQ;
    int step_;
};
