#include "SystemInput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace SystemInput {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// The window-system event state of the mouse: which buttons are down after this event.
Qt::MouseButtons &held() {
    static Qt::MouseButtons buttons;
    return buttons;
}

void mouse(QWidget *widget, QPoint at, Qt::MouseButtons state, Qt::MouseButton button,
           QEvent::Type type) {
    QWidget *top = widget->window();
    const QPointF local = widget->mapTo(top, QPointF(at));
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), local, global, state,
                                                     button, type);
}

} // namespace

void press(QWidget *widget, QPoint at, Qt::MouseButton button) {
    held() |= button;
    mouse(widget, at, held(), button, QEvent::MouseButtonPress);
}

void move(QWidget *widget, QPoint at, Qt::MouseButtons buttons) {
    held() = buttons;
    mouse(widget, at, held(), Qt::NoButton, QEvent::MouseMove);
}

void release(QWidget *widget, QPoint at, Qt::MouseButton button) {
    held() &= ~Qt::MouseButtons(button);
    mouse(widget, at, held(), button, QEvent::MouseButtonRelease);
}

void click(QWidget *widget, QPoint at, Qt::MouseButton button) {
    press(widget, at, button);
    release(widget, at, button);
}

void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, modifiers,
                                                   text);
}

} // namespace SystemInput
