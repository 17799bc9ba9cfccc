#include "StoryTime.h"

#include "Form1.h"
#include "Runs.h"
#include "SpokenStanding.h"
#include "StandingSentence.h"
#include "StoryMoment.h"

#include <QCheckBox>

#include <algorithm>

StoryTime::StoryTime(Form1 &form, Runs &runs) : form_(form), runs_(runs) {
    connect(&form, &Form1::stepShown, this, [this](Walkers walkers, int step) {
        if (moving_)
            return;
        shown_ = walkers == Walkers::P ? Shown::P : Shown::PQ;
        step_ = step;
        // What follows the moment hears of a run's steps at the marks and when it returns, so
        // a step between two marks costs nothing more.
        if ((FirstWalk.first - step) % stepsPerMark == 0)
            emit momentChanged(step_);
    });
    connect(&runs, &Runs::returned, this, [this] { emit momentChanged(stepShown()); });
    connect(&form, &Form1::graphDrawn, this, [this] {
        const bool p = form_.Check7[0]->isChecked();
        const bool q = form_.Check7[1]->isChecked();
        if (!p && !q)
            return;
        shown_ = p && q ? Shown::PQ : p ? Shown::P : Shown::Q;
        step_ = SecondWalk.last;
        emit momentChanged(step_);
    });
    connect(&form, &Form1::screenReset, this, [this] {
        if (moving_)
            return;
        shown_.reset();
        emit momentChanged(std::nullopt);
    });
}

bool StoryTime::canMove() const {
    return shown_ && (runs_.running() == 0 || runs_.pausing());
}

void StoryTime::back() {
    toMark(markBefore(step_));
}

void StoryTime::forward() {
    toMark(markAfter(step_));
}

void StoryTime::toStart() {
    toMark(FirstWalk.first);
}

void StoryTime::toEnd() {
    toMark(SecondWalk.last);
}

void StoryTime::toMark(int mark) {
    if (!canMove())
        return;
    runs_.movePauseTo(mark);
    display(mark);
}

void StoryTime::show(int step) {
    if (shown_ && runs_.running() == 0)
        display(std::clamp(step, int{SecondWalk.last}, int{FirstWalk.first}));
    else
        emit momentChanged(stepShown());
}

void StoryTime::display(int step) {
    moving_ = true;
    showMoment(form_, *shown_, step);
    moving_ = false;
    step_ = step;
    const Walkers walkers = *shown_ == Shown::P ? Walkers::P : Walkers::PQ;
    SpokenStanding &standing = runs_.standing();
    standing.follow(walkers, step);
    standing.speak();
    emit momentChanged(step_);
    emit moved(QString::fromStdString(standingSentenceAt(step, walkers == Walkers::PQ)));
}
