#pragma once

#include <QObject>
#include <QPointer>

class BoardSaver;
class DesignedWindowSize;
class Form1;
class InkHistory;
class QLineEdit;
class QWidget;
class Runs;
class StoryTime;

// Every key the lesson answers on top of the controls' own, in one place:
// - PageDown, which a presenter remote sends, presses "次" while it is enabled;
// - Ctrl+C copies the graph area with the teacher's writing as a picture, for a worksheet; in a
//   text box or the speed box with text selected it copies that text instead;
// - Ctrl+Z undoes the last stroke or wipe of the pen, Ctrl+Y and Ctrl+Shift+Z redo it; in a text
//   box or the speed box they are the field's own undo and redo;
// - Ctrl+S saves the graph area as a picture (not in the browser, whose own key it is);
// - Enter and Return press the push button that has the focus, as Space does;
// - Esc ends every run in progress where it stands; while an input method is composing text it
//   only cancels the composition, and while a list or menu is open it only closes it; with no
//   run going it leaves the full screen;
// - F11 puts the lesson on the whole screen and back; Ctrl+0 brings back a window of the
//   designed size (or the largest of its shape that the screen holds);
// - ←, →, PageUp, Home and End (and PageDown where "次" cannot be pressed) move through the
//   story's time (`moveThroughTime`).
// In a web page the lesson is the page: F11 and Ctrl+0 are left to the browser, and Esc with no
// run going does nothing.
class ClassroomKeys : public QObject {
    Q_OBJECT
public:
    ClassroomKeys(Form1 &form, Runs &runs, DesignedWindowSize &windowSize, InkHistory &ink,
                  BoardSaver &saver);

    // What Esc does; true when it ended runs or a composition, or left the full screen.
    bool escape();
    // Enter and Return press the push buttons in `host` too (controls made after the window).
    void watchButtons(QWidget *host);

    // The keys that move through the story's time: ← and PageUp to the mark before, → to the
    // mark after (and PageDown, where "次" cannot be pressed), Home and End to 0.0 and 50.0.
    // While a text field, the pen choices or `slider` has the focus, ←, →, Home and End keep
    // their meaning there.
    void moveThroughTime(StoryTime &time, QWidget *slider = nullptr);
    // Another control that keeps ←, →, Home and End for itself (the panel's slider).
    void keepArrowsIn(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressNext();
    void copyGraph();
    void toggleFullScreen();
    void designedSize();
    // The text field of a text box or of the speed box, or nothing.
    QLineEdit *textField(QObject *watched) const;

    Form1 &form_;
    Runs &runs_;
    DesignedWindowSize &windowSize_;
    InkHistory &ink_;
    StoryTime *time_ = nullptr;
    class ArrowsStay;
    ArrowsStay *arrowsStay_ = nullptr;
    // The text field in which an input method is composing text, if one is.
    QPointer<QLineEdit> composing_;
    // Tells whether the Esc being handled closed a list or a menu.
    class PopupEscape;
    PopupEscape *popupEscape_;
};
