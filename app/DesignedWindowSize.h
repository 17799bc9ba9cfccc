#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class Form1;

// The size the lesson's window opens at and that Ctrl+0 gives back: the designed 1024 x 687
// (1221 x 687 with the side panel open)
// where the window, frame and all, fits the screen's available area (the screen without its
// taskbars), else the largest client of the designed shape that does. A window manager tells
// the frame only once the window shows: if the frame then pushes the window past that area,
// the window is fitted again, unless it was resized meanwhile.
class DesignedWindowSize : public QObject {
    Q_OBJECT
public:
    explicit DesignedWindowSize(Form1 &window);

    // Sizes the window before it first shows.
    void open();
    // Leaves the full screen or a maximised state, in one direction or both, and sizes the
    // window again.
    void restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize fitting() const;
    void fit();

    Form1 &window_;
    QSize fitted_;   // the client size last given, empty once the window was resized otherwise
    QMargins frame_; // the frame as it was known then
};
