#pragma once

#include <QWidget>

// The floor of start-up and memory: plain Qt Widgets with none of the lesson's logic, in a window
// of the lesson's designed size holding the same kinds and numbers of controls at their designed
// places, fonts and pixel sizes (the buttons, check boxes, option buttons, frames, labels, text
// boxes and the speed box), the lake picture, the map's road, start line and markers, and a
// sunken graph box with its grid lines and axis labels painted. What the lesson takes beyond it
// is the lesson's own.
class SameWidgetsWindow : public QWidget {
public:
    SameWidgetsWindow();

    // What a plain program sets on its application before its window is made: the Fusion style,
    // which the lesson's look is drawn from.
    static void prepareApplication();

protected:
    void paintEvent(QPaintEvent *event) override;
};
