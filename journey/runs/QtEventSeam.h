#pragma once

#include "EventSeam.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>

// The real clock and event loop: a monotonic millisecond count, and one precise single-shot
// timer of Qt's event loop for the wake-up, so a waiting run costs nothing until it falls due.
class QtEventSeam : public EventSeam {
public:
    QtEventSeam();

    std::uint32_t tickCount() override;
    void wakeAfter(int ms) override;
    void beep() override;

private:
    // Starts the timer for what is left until the wake-up falls due.
    void arm();

    QElapsedTimer clock_;
    QTimer wakeUp_;
    // When the wake-up falls due: the start of that millisecond of the clock; -1: none asked.
    std::int64_t dueMs_ = -1;
};
