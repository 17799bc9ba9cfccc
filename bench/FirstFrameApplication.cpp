#include "FirstFrameApplication.h"

#include <QEvent>
#include <QWidget>

FirstFrameApplication::FirstFrameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void FirstFrameApplication::watch(const QWidget *window, std::function<void()> done) {
    window_ = window;
    done_ = std::move(done);
    painted_ = false;
}

bool FirstFrameApplication::notify(QObject *receiver, QEvent *event) {
    if (done_ && receiver == window_ && event->type() == QEvent::Paint)
        painted_ = true;
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    // The window's paint is delivered inside the expose or update of its backing store, which
    // paints the children and flushes after it: the frame is complete when that outer event is.
    if (depth_ == 0 && painted_ && done_) {
        const std::function<void()> done = std::move(done_);
        done_ = nullptr;
        done();
    }
    return handled;
}
