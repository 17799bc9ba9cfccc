#include "ScriptedSeam.h"

#include <QCoreApplication>
#include <QtGlobal>

ScriptedSeam::ScriptedSeam(std::uint32_t startTick) : clock_(startTick) {}

std::uint32_t ScriptedSeam::tickCount() {
    return clock_;
}

void ScriptedSeam::wakeAfter(int ms) {
    ++requests_;
    timed_ = ms >= 0;
    due_ = clock_ + static_cast<std::uint32_t>(timed_ ? ms : 0);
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
    // By index: an action may script more actions.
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

void ScriptedSeam::serveUntil(const std::function<bool()> &done) {
    while (!done())
        servePass(done);
}

void ScriptedSeam::servePass(const std::function<bool()> &done) {
    ++passes_;
    const auto untilDue = [this] { return static_cast<std::int32_t>(due_ - clock_); };
    limits_.push_back(timed_ ? std::max(untilDue(), 0) : -1);
    if (passes_ > passLimit)
        qFatal("ScriptedSeam: more than %d passes of event processing; the run never ends",
               passLimit);
    const int requestsBefore = requests_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const bool ran = runDue();
    if (!timed_ && !ran && !(done && done()) && !runNextByPass())
        qFatal("ScriptedSeam: pass %d waits for an event and nothing is scripted to come; "
               "the program would hang here",
               passes_);
    // Time passes: a sleep until the wake-up asked for before the pass, or what the pass itself
    // takes. A wake-up asked for during the pass (by a run started in it) is slept for in the
    // next pass, unless it is due at once.
    const bool askedBefore = requests_ == requestsBefore;
    if (timed_ && untilDue() > 0 && askedBefore)
        clock_ = due_;
    else
        clock_ += static_cast<std::uint32_t>(passCost);
    if (timed_ && (askedBefore || untilDue() <= 0)) {
        timed_ = false;
        if (wake)
            wake();
    }
}
