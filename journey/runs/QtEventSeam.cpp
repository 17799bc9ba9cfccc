#include "QtEventSeam.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#elif defined(__linux__)
#include <sys/prctl.h>
#endif

QtEventSeam::QtEventSeam() {
    clock_.start();
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Each wait of a run wakes on a timer; the kernel's usual slack of 50 us on every wake-up
    // would add up over a run's 501 short waits.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    wakeUp_.setSingleShot(true);
    // To the millisecond on Linux and on Windows alike, where Qt serves a precise timer with a
    // multimedia timer of 1 ms resolution rather than the 15.6-ms system tick.
    wakeUp_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] {
        dueMs_ = -1;
        if (wake)
            wake();
    });
    // Qt sleeps a timer's whole milliseconds, counted from when it was started, and a step's
    // paint comes after the run asked for its wake-up: started again just before the event
    // loop sleeps, the timer wakes at the millisecond asked for, not a paint later. (The
    // browser's event loop never sleeps in the program; there the first start stands.)
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &wakeUp_,
                         [this] { arm(); });
}

std::uint32_t QtEventSeam::tickCount() {
    // Truncated on purpose: callers measure with unsigned differences, which survive the wrap.
    return static_cast<std::uint32_t>(clock_.elapsed());
}

void QtEventSeam::wakeAfter(int ms) {
    if (ms < 0) {
        dueMs_ = -1;
        wakeUp_.stop();
        return;
    }
    // Due once the clock reads `ms` more than it reads now.
    dueMs_ = clock_.elapsed() + ms;
    arm();
}

void QtEventSeam::arm() {
    if (dueMs_ < 0)
        return;
    const std::int64_t leftNs = dueMs_ * 1'000'000 - clock_.nsecsElapsed();
    // Rounded up, so it never wakes before the clock shows the millisecond asked for.
    const std::int64_t leftMs = leftNs > 0 ? (leftNs + 999'999) / 1'000'000 : 0;
    wakeUp_.start(static_cast<int>(leftMs));
}

void QtEventSeam::beep() {
#if defined(__EMSCRIPTEN__)
    // A page has no system beep: the refusal shows on the browser's console instead.
    emscripten_log(EM_LOG_CONSOLE, "lesson: press refused");
#else
    QApplication::beep();
#endif
}
