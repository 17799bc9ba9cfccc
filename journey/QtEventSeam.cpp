#include "QtEventSeam.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

QtEventSeam::QtEventSeam() {
    clock_.start();
}

std::uint32_t QtEventSeam::tickCount() {
    // Truncated on purpose: callers measure with unsigned differences, which survive the wrap.
    return static_cast<std::uint32_t>(clock_.elapsed());
}

void QtEventSeam::processEvents(int sleepLimitMs) {
    if (sleepLimitMs == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A pass that may sleep: the event loop blocks until an event arrives; a one-shot timer
    // bounds the sleep so a wait with a deadline wakes up in time.
    QTimer wake;
    if (sleepLimitMs > 0) {
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(sleepLimitMs);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
