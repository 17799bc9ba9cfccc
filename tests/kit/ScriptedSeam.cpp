#include "ScriptedSeam.h"

#include <QCoreApplication>
#include <QtGlobal>

ScriptedSeam::ScriptedSeam(std::uint32_t startTick) : clock_(startTick) {}

std::uint32_t ScriptedSeam::tickCount() {
    return clock_;
}

void ScriptedSeam::atPass(int pass, std::function<void()> action) {
    actions_.push_back({pass, {}, std::move(action), false});
}

void ScriptedSeam::when(std::function<bool()> condition, std::function<void()> action) {
    actions_.push_back({0, std::move(condition), std::move(action), false});
}

void ScriptedSeam::whenever(std::function<bool()> condition, std::function<void()> action) {
    actions_.push_back({0, std::move(condition), std::move(action), true});
}

bool ScriptedSeam::runDue() {
    bool ran = false;
    // By index: an action may script more actions or start a nested run that passes here again.
    for (std::size_t k = 0; k < actions_.size(); ++k) {
        if (actions_[k].done)
            continue;
        const bool due =
            actions_[k].condition ? actions_[k].condition() : actions_[k].pass == passes_;
        if (!due)
            continue;
        actions_[k].done = !actions_[k].repeat;
        const std::function<void()> run = actions_[k].run;
        run();
        ran = true;
    }
    return ran;
}

bool ScriptedSeam::runNextByPass() {
    Action *next = nullptr;
    for (Action &a : actions_) {
        if (!a.done && !a.condition && a.pass > passes_ && (!next || a.pass < next->pass))
            next = &a;
    }
    if (!next)
        return false;
    next->done = true;
    const std::function<void()> run = next->run;
    run();
    return true;
}

void ScriptedSeam::processEvents(int sleepLimitMs) {
    ++passes_;
    limits_.push_back(sleepLimitMs);
    if (passes_ > passLimit)
        qFatal("ScriptedSeam: more than %d passes of event processing; the run never ends",
               passLimit);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const bool ran = runDue();
    if (sleepLimitMs < 0 && !ran && !runNextByPass())
        qFatal("ScriptedSeam: pass %d blocks for an event and nothing is scripted to come; "
               "the program would hang here",
               passes_);
    clock_ += static_cast<std::uint32_t>(sleepLimitMs > 0 ? sleepLimitMs : passCost);
}
