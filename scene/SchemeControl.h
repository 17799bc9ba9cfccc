#pragma once

#include "DisplayScheme.h"

#include <QObject>
#include <QRect>

class FaceButton;
class Form1;
class SidePanel;
class SidePanelControl;

// Choosing the display scheme: the key F9 anywhere in the window, and a button in the side panel
// that a finger can press, each stepping 標準 → 色覚に配慮 → ボード用 → 標準. The button shows the
// scheme in force; the choice lasts until the program ends, the initial screen included.
class SchemeControl : public QObject {
    Q_OBJECT
public:
    SchemeControl(Form1 &form, SidePanelControl &sidePanel);

    // Under the story's time, the panel's last row, the panel's width less its margins.
    static constexpr QRect designedButtonBox{4, 660, 189, 24};

    // Shows the scheme after the one in force.
    void next();
    // The side panel's button, once the panel has been made.
    FaceButton *button() const { return button_; }

private:
    void addButton(SidePanel *panel);
    // The button's caption and the panel's text sizes.
    void panelFollows(const DisplayScheme &scheme);

    Form1 &form_;
    FaceButton *button_ = nullptr;
    SidePanel *panel_ = nullptr;
};
