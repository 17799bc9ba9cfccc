#pragma once

#include <QObject>

class Form1;

// The keys a teacher uses in front of the class, on top of the window's own keys: PageDown, which
// a presenter remote sends, presses "次" while it is enabled, and Ctrl+C copies the graph area
// with the teacher's writing to the clipboard as a picture, for a worksheet.
class ClassroomKeys : public QObject {
    Q_OBJECT
public:
    explicit ClassroomKeys(Form1 &form);

private:
    void pressNext();
    void copyGraph();

    Form1 &form_;
};
