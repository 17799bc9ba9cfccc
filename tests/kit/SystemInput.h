#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// Input as the window system delivers it: each call queues the event in Qt's window-system
// queue, and Qt's event loop delivers it later, through the same path as a real mouse or
// keyboard (button state, double clicks, shortcuts, popups, the widget under the pointer).
// Nothing is delivered until events are processed.
namespace SystemInput {

// A press and a release of `button` at `at` in `widget`'s coordinates, sent to its window.
void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void press(QWidget *widget, QPoint at, Qt::MouseButton button);
void move(QWidget *widget, QPoint at);
void release(QWidget *widget, QPoint at, Qt::MouseButton button);
// One notch of the wheel, away from the user (`notches` > 0) or towards.
void wheel(QWidget *widget, QPoint at, int notches);
// The mouse buttons the queued events leave held down.
Qt::MouseButtons held();

// A key press and release on the window of `widget`, to the control that has the focus.
void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString &text = {});

// From now on every event carries a time of its own clock that moves a second per event, so
// that what Qt makes of the time between events (double clicks) does not hang on how fast the
// machine delivers them. Without it, events carry the real time.
void useOwnClock();

} // namespace SystemInput
