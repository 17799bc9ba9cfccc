#include "DesignedWindowSize.h"

#include "Form1.h"
#include "LessonScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

QMargins frameOf(const QWidget &window) {
    QWindow *handle = window.windowHandle();
    if (!handle)
        return {};
#if defined(Q_OS_WIN)
    // Qt 6.4 may report a decorated window's frame as its caption alone (Wine at 144 DPI gives
    // (0, 22, 0, 0)), and a window sized by that overhangs the taskbar by its borders. The
    // frame Windows itself draws is the window's rectangle around its client area.
    if (handle->handle()) {
        const auto hwnd = reinterpret_cast<HWND>(handle->winId());
        RECT outer;
        RECT client;
        POINT corner{0, 0};
        if (GetWindowRect(hwnd, &outer) && GetClientRect(hwnd, &client) &&
            ClientToScreen(hwnd, &corner)) {
            const double ratio = handle->devicePixelRatio();
            auto logical = [ratio](long pixels) {
                return int(std::ceil(std::max(0L, pixels) / ratio - 1e-9));
            };
            return {logical(corner.x - outer.left), logical(corner.y - outer.top),
                    logical(outer.right - (corner.x + client.right)),
                    logical(outer.bottom - (corner.y + client.bottom))};
        }
    }
#endif
    return handle->frameMargins();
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
