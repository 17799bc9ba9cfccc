#include "FirstFrameApplication.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstFrameApplication::FirstFrameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void FirstFrameApplication::watch(const QWidget *window, std::function<void()> done) {
    window_ = window;
    done_ = std::move(done);
    painted_ = false;
}

void FirstFrameApplication::everyFrame(const QWidget *window, std::function<void()> frame) {
    framed_ = window;
    frame_ = std::move(frame);
}

bool FirstFrameApplication::notify(QObject *receiver, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) {
        ++paints_;
        if (done_ && receiver == window_)
            painted_ = true;
    }
    // The window's own updates, and the expose or update its platform window is sent.
    const bool frameEvent = frame_ && ((receiver == framed_ && type == QEvent::UpdateRequest) ||
                                       (receiver == framed_->windowHandle() &&
                                        (type == QEvent::UpdateRequest || type == QEvent::Expose)));
    const long long paintsBefore = paints_;
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    if (frameEvent && paints_ != paintsBefore && frame_)
        frame_();
    // The window's paint is delivered inside the expose or update of its backing store, which
    // paints the children and flushes after it: the frame is complete when that outer event is.
    if (depth_ == 0 && painted_ && done_) {
        const std::function<void()> done = std::move(done_);
        done_ = nullptr;
        done();
    }
    return handled;
}
