#include "QtEventSeam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

QtEventSeam::QtEventSeam() {
    clock_.start();
#if defined(__linux__)
    // Each wait of a run wakes on a timer; the kernel's usual slack of 50 us on every wake-up
    // would add up over a run's 501 short waits. The waits run on this thread.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

QtEventSeam::~QtEventSeam() = default;

std::uint32_t QtEventSeam::tickCount() {
    // Truncated on purpose: callers measure with unsigned differences, which survive the wrap.
    return static_cast<std::uint32_t>(clock_.elapsed());
}

void QtEventSeam::beep() {
    QApplication::beep();
}

void QtEventSeam::processEvents(int sleepLimitMs) {
    if (sleepLimitMs == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A pass that may sleep: the event loop blocks until an event arrives; a one-shot timer
    // bounds the sleep so a wait with a deadline wakes up in time. One timer serves every pass:
    // a nested pass may restart it, which is harmless because each caller works out its
    // remaining time afresh after every pass.
    if (!wake_) {
        wake_ = std::make_unique<QTimer>();
        wake_->setSingleShot(true);
        // To the millisecond on Linux and on Windows alike, where Qt serves a precise timer
        // with a multimedia timer of 1 ms resolution rather than the 15.6-ms system tick.
        wake_->setTimerType(Qt::PreciseTimer);
    }
    if (sleepLimitMs > 0)
        wake_->start(sleepLimitMs);
    else
        wake_->stop();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
