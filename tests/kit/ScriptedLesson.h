#pragma once

#include "Lesson.h"
#include "ScriptedSeam.h"

#include <QString>

#include <cstdint>
#include <functional>

class Form1;
class QAbstractButton;

// A lesson window on a scripted clock for one test, not shown: "終了" and the close box do
// nothing in it. Runs started from it wait through the scripted seam.
class ScriptedLesson {
public:
    explicit ScriptedLesson(std::uint32_t startTick = 0);

    Form1 &form() { return lesson.form(); }

    // Clicks `button`, then serves the event loop until every run has returned.
    void press(QAbstractButton *button);
    // Serves the event loop until every run has returned.
    void finish();
    // Whether the pass now served is one that blocks for an event, as a manual pause does.
    bool blockingPass() const;
    // Presses "次" at every pause of a manual run while it can be pressed; `first`, when given,
    // runs just before each press.
    void pressNextAtEveryPause(std::function<void()> first = {});
    // Runs `action` once, during the wait of step i.
    void atStep(int i, std::function<void()> action);
    void tickEverySwitch();
    void setSpeed(const QString &text);

    ScriptedSeam seam;
    Lesson lesson;
};
