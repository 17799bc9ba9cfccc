#include "DesignedWindowSize.h"

#include "Form1.h"
#include "LessonScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins frameOf(const QWidget &window) {
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

DesignedWindowSize::DesignedWindowSize(Form1 &window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

QSize DesignedWindowSize::fitting() const {
    const QScreen *screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {window_.shownWidth(), LessonScale::designedHeight};
    const QMargins frame = frameOf(window_);
    const QSize room = screen->availableGeometry().size() -
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return LessonScale::designedFitting(room, window_.shownWidth());
}

void DesignedWindowSize::fit() {
    fitted_ = fitting();
    frame_ = frameOf(window_);
    window_.resize(fitted_);
}

void DesignedWindowSize::open() {
    fit();
}

void DesignedWindowSize::restore() {
    if (window_.isFullScreen() || window_.isMaximized()) {
        window_.showNormal();
    } else if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // A window manager may maximise a window in one direction only, which Qt does not see
        // as maximised: the manager then keeps the window's width (or height) against any
        // resize, while Qt takes the new size as given. Such a window spans the available area
        // in that direction; maximised in full and back, it is plainly a window again.
        const QRect frame = window_.frameGeometry();
        const QRect room = window_.screen() ? window_.screen()->availableGeometry() : frame;
        if (frame.width() >= room.width() || frame.height() >= room.height()) {
            window_.setWindowState(Qt::WindowMaximized);
            window_.setWindowState(Qt::WindowNoState);
        }
    }
    fit();
}

bool DesignedWindowSize::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &window_ || fitted_.isEmpty())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        // A size the window was given otherwise (the teacher, F11, a maximise) is kept.
        if (window_.size() != fitted_)
            fitted_ = QSize();
        break;
    case QEvent::Move:
    case QEvent::Show:
        // The frame has become known: the window is fitted again if it now overflows.
        if (frameOf(window_) != frame_ && !window_.isFullScreen() && !window_.isMaximized() &&
            fitting() != fitted_)
            fit();
        break;
    default:
        break;
    }
    return false;
}
