#pragma once

#include <QObject>
#include <QRect>

class BoardSaver;
class FaceButton;
class InkHistory;
class SidePanel;

// The pen's buttons for a finger in the side panel, above the story's time: 元に戻す (undo),
// やり直し (redo), each greyed while there is nothing to take back or do again, and 保存 (save).
// They are placed and scaled with the panel, in its designed pixels.
class PanelPenButtons : public QObject {
    Q_OBJECT
public:
    // Under the formulas and above the story's time, across the panel.
    static constexpr QRect designedRow{4, 588, 189, 32};

    PanelPenButtons(SidePanel &panel, InkHistory &history, BoardSaver &saver);

    FaceButton *undo = nullptr;
    FaceButton *redo = nullptr;
    FaceButton *save = nullptr;

private:
    void follow();

    InkHistory &history_;
};
