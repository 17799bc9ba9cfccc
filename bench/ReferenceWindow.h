#pragma once

#include <QWidget>

// What start-up is measured against: a window of the lesson's size with the program's style
// and icon, showing one line of Japanese text in the lesson's face at the title's size. Anything
// the lesson takes beyond it is the lesson's own.
class ReferenceWindow : public QWidget {
public:
    ReferenceWindow();
};
