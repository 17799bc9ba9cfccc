#include "SystemInput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace SystemInput {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

struct State {
    Qt::MouseButtons held;
    bool ownClock = false;
    ulong time = 0;
};

State &state() {
    static State s;
    return s;
}

// The time the next event carries; 0 lets Qt stamp it with the real time.
ulong nextTime() {
    State &s = state();
    if (!s.ownClock)
        return 0;
    s.time += 1000;
    return s.time;
}

QWindow *windowOf(QWidget *widget) {
    return widget->window()->windowHandle();
}

void mouse(QWidget *widget, QPoint at, Qt::MouseButton button, QEvent::Type type) {
    QWidget *top = widget->window();
    const QPointF local = widget->mapTo(top, QPointF(at));
    const QPointF global = widget->mapToGlobal(QPointF(at));
    if (const ulong time = nextTime())
        QWindowSystemInterface::handleMouseEvent<Queued>(windowOf(widget), time, local, global,
                                                         state().held, button, type);
    else
        QWindowSystemInterface::handleMouseEvent<Queued>(windowOf(widget), local, global,
                                                         state().held, button, type);
}

} // namespace

Qt::MouseButtons held() {
    return state().held;
}

void press(QWidget *widget, QPoint at, Qt::MouseButton button) {
    state().held |= button;
    mouse(widget, at, button, QEvent::MouseButtonPress);
}

void move(QWidget *widget, QPoint at) {
    mouse(widget, at, Qt::NoButton, QEvent::MouseMove);
}

void release(QWidget *widget, QPoint at, Qt::MouseButton button) {
    state().held &= ~Qt::MouseButtons(button);
    mouse(widget, at, button, QEvent::MouseButtonRelease);
}

void click(QWidget *widget, QPoint at, Qt::MouseButton button) {
    press(widget, at, button);
    release(widget, at, button);
}

void wheel(QWidget *widget, QPoint at, int notches) {
    QWidget *top = widget->window();
    const QPointF local = widget->mapTo(top, QPointF(at));
    const QPointF global = widget->mapToGlobal(QPointF(at));
    const QPoint angle(0, 120 * notches);
    // Wheel events are always queued (Qt's default delivery).
    if (const ulong time = nextTime())
        QWindowSystemInterface::handleWheelEvent(windowOf(widget), time, local, global, QPoint(),
                                                 angle);
    else
        QWindowSystemInterface::handleWheelEvent(windowOf(widget), local, global, QPoint(), angle);
}

void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QWindow *window = windowOf(widget);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (const ulong time = nextTime())
            QWindowSystemInterface::handleKeyEvent<Queued>(window, time, type, key, modifiers,
                                                           text);
        else
            QWindowSystemInterface::handleKeyEvent<Queued>(window, type, key, modifiers, text);
    }
}

void useOwnClock() {
    state().ownClock = true;
}

} // namespace SystemInput
