#pragma once

#include "EventSeam.h"

#include <QElapsedTimer>
#include <QTimer>

// The real clock and event loop: a monotonic millisecond count, and one precise single-shot
// timer of Qt's event loop for the wake-up, so a waiting run costs nothing until it falls due.
class QtEventSeam : public EventSeam {
public:
    QtEventSeam();

    std::uint32_t tickCount() override;
    void wakeAfter(int ms) override;
    void beep() override;

private:
    QElapsedTimer clock_;
    QTimer wakeUp_;
};
