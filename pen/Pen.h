#pragma once

#include "InkHistory.h"

#include <QObject>
#include <QPointF>

#include <cstdint>

class Form1;

// The teacher's pen over the graph area: free-hand strokes in five colours and two widths, an
// eraser in two sizes, and a right press that wipes the writing and resets the screen. The
// handlers are connected to the graph area's mouse and to the pen choices when it is made, with
// the pen as their context, so the window never calls into a pen that is gone.
class Pen : public QObject {
    Q_OBJECT
public:
    explicit Pen(Form1 &form);

    // Button: the button pressed or released, or the buttons held while moving. X, Y:
    // graph-area pixels.
    void MouseDown(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void MouseUp(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y);
    // Index: the pen choice Option1(Index) that has just become selected.
    void Click(std::int16_t Index);

    // The strokes and wipes that undo and redo take back and do again.
    InkHistory &history() { return history_; }

private:
    Form1 &form_;
    InkHistory history_;
};
