#pragma once

#include "EventSeam.h"

#include <QElapsedTimer>

// The real clock and event loop: a monotonic millisecond count, and one pass of Qt's event
// processing that sleeps on the event queue instead of spinning while nothing happens.
class QtEventSeam : public EventSeam {
public:
    QtEventSeam();

    std::uint32_t tickCount() override;
    void processEvents(int sleepLimitMs) override;

private:
    QElapsedTimer clock_;
};
