#pragma once

#include <QObject>

#include <functional>

class Form1;

// The keys a teacher uses in front of the class, on top of the window's own keys: PageDown, which
// a presenter remote sends, presses "次" while it is enabled, and Ctrl+C copies the graph area
// with the teacher's writing to the clipboard as a picture, for a worksheet. F11 puts the lesson
// on the whole screen and back, Esc leaves the full screen when no run is going, and Ctrl+0
// brings back a window of the designed size.
class ClassroomKeys : public QObject {
    Q_OBJECT
public:
    // `runGoing` tells whether a run is in progress.
    ClassroomKeys(Form1 &form, std::function<bool()> runGoing);

private:
    void pressNext();
    void copyGraph();
    void toggleFullScreen();
    void leaveFullScreen();
    void designedSize();

    Form1 &form_;
    std::function<bool()> runGoing_;
};
