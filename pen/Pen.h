#pragma once

class Form1;

// The teacher's pen over the graph area: free-hand strokes in five colours and two widths, an
// eraser in two sizes, and a right press that wipes the writing and resets the screen.
class Pen {
public:
    explicit Pen(Form1 &form);

private:
    Form1 &form_;
};
