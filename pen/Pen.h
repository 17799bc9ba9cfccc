#pragma once

#include <QMetaObject>

#include <cstdint>
#include <vector>

class Form1;

// The teacher's pen over the graph area: free-hand strokes in five colours and two widths, an
// eraser in two sizes, and a right press that wipes the writing and resets the screen. The
// handlers are connected to the graph area's mouse and to the pen choices when it is made.
class Pen {
public:
    explicit Pen(Form1 &form);
    ~Pen();
    Pen(const Pen &) = delete;
    Pen &operator=(const Pen &) = delete;

    // Button: 1 left, 2 right, 4 middle. X, Y: graph-area pixels.
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Index: the pen choice Option1(Index) that has just become selected.
    void Click(std::int16_t Index);

private:
    Form1 &form_;
    // Cut when the pen goes, so the window never calls into a pen that is gone.
    std::vector<QMetaObject::Connection> connections_;
};
