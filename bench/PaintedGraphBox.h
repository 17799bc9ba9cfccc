#pragma once

#include <QFrame>

// The graph area of the same-widgets window: a white box with a sunken border 2 px wide whose
// paint draws the axes, the grid and the axes' numbers and units each time, as a plain widget
// would. Its children are placed in inner coordinates, from the inside of the border.
class PaintedGraphBox : public QFrame {
public:
    explicit PaintedGraphBox(QWidget *parent);

    // Where a child at inner point (x, y) stands in the box.
    static QPoint inner(int x, int y) { return {x + borderWidth, y + borderWidth}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int borderWidth = 2;
};
