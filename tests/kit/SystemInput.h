#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// Input as the window system delivers it: each call queues the event in Qt's window-system
// queue, and Qt's event loop delivers it later, through the same path as a real mouse or
// keyboard (button state, double clicks, shortcuts, the widget under the pointer). Nothing is
// delivered until events are processed.
namespace SystemInput {

// A press and a release of `button` at `at` in `widget`'s coordinates, sent to its window.
void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void press(QWidget *widget, QPoint at, Qt::MouseButton button);
void move(QWidget *widget, QPoint at, Qt::MouseButtons held);
void release(QWidget *widget, QPoint at, Qt::MouseButton button);

// A key press and release on the window of `widget`, to the control that has the focus.
void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString &text = {});

} // namespace SystemInput
