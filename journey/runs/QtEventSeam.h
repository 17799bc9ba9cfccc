#pragma once

#include "EventSeam.h"

#include <QElapsedTimer>

#include <memory>

class QTimer;

// The real clock and event loop: a monotonic millisecond count, and one pass of Qt's event
// processing that sleeps on the event queue instead of spinning while nothing happens.
class QtEventSeam : public EventSeam {
public:
    QtEventSeam();
    ~QtEventSeam() override;

    std::uint32_t tickCount() override;
    void processEvents(int sleepLimitMs) override;
    void beep() override;

private:
    QElapsedTimer clock_;
    std::unique_ptr<QTimer> wake_;
};
