#include "QtEventSeam.h"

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
        if (wake)
            wake();
    });
}

std::uint32_t QtEventSeam::tickCount() {
    // Truncated on purpose: callers measure with unsigned differences, which survive the wrap.
    return static_cast<std::uint32_t>(clock_.elapsed());
}

void QtEventSeam::wakeAfter(int ms) {
    if (ms < 0)
        wakeUp_.stop();
    else
        wakeUp_.start(ms);
}

void QtEventSeam::beep() {
#if defined(__EMSCRIPTEN__)
    // A page has no system beep: the refusal shows on the browser's console instead.
    emscripten_log(EM_LOG_CONSOLE, "lesson: press refused");
#else
    QApplication::beep();
#endif
}
