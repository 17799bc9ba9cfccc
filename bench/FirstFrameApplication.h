#pragma once

#include <QApplication>

#include <functional>

class QWidget;

// The application of a probe: tells when a window's first frame is on screen, that is when the
// event whose handling painted the window (the window, all its children and the flush of the
// backing store) has returned; and, after that, when each later frame of it is.
class FirstFrameApplication : public QApplication {
public:
    FirstFrameApplication(int &argc, char **argv);

    // Calls `done` once, right after the first frame of `window` has been painted.
    void watch(const QWidget *window, std::function<void()> done);

    // Calls `frame` after every later frame of `window` that painted anything: when the update
    // or expose whose handling painted and flushed it has returned, however deep in other events
    // it was delivered (a run that waits inside its handler serves them there).
    void everyFrame(const QWidget *window, std::function<void()> frame);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    const QWidget *window_ = nullptr;
    std::function<void()> done_;
    int depth_ = 0;
    bool painted_ = false;
    const QWidget *framed_ = nullptr;
    std::function<void()> frame_;
    long long paints_ = 0;
};
