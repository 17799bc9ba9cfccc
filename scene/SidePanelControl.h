#pragma once

#include "TableOfValues.h"

#include <QObject>
#include <QRect>

class FaceButton;
class Form1;
class SidePanel;

// The side panel's part in the window: its button "表・式" in empty background of the lesson
// (right of "表示速度", under "終了") and its key, F8; the table of values, which follows what
// the display shows whether the panel is open or not; and opening and closing. Opening widens a
// normal window by the panel's width at the lesson's scale when the screen has room for it;
// maximised, full screen or without room, the lesson and panel are scaled to fit instead. The
// panel itself is made the first time it opens, so a lesson that never opens it starts as fast.
class SidePanelControl : public QObject {
    Q_OBJECT
public:
    explicit SidePanelControl(Form1 &form);

    static constexpr QRect designedButtonBox{928, 52, 81, 33};

    bool isOpen() const { return open_; }
    void setOpen(bool open);
    void toggle() { setOpen(!open_); }

    FaceButton *button() const { return button_; }
    // The panel, once it has been opened.
    SidePanel *panel() const { return panel_; }
    const TableOfValues &table() const { return table_; }

signals:
    // The panel has just been made (on its first opening), for what it holds to be connected
    // and what adds controls to it.
    void panelMade(SidePanel *panel);

private:
    void makePanel();
    // Shows the table's state in the panel, if it is open.
    void refresh();
    void stepShown(Walkers walkers, int step);
    void resizeWindow(int extraWidth);

    Form1 &form_;
    FaceButton *button_;
    SidePanel *panel_ = nullptr;
    TableOfValues table_;
    bool open_ = false;
    // Whether opening widened the window, which closing then narrows again.
    bool widened_ = false;
};
