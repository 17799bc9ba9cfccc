#pragma once

#include "Canvas.h"
#include "LessonScale.h"

#include <QRect>

class FormulaView;
class QCheckBox;
class QLabel;
class TableOfValues;
class TimeControls;
class ValueTable;

// The panel right of the designed lesson: 197 x 687 designed pixels, so that lesson and panel
// together (1221 x 687) are 16:9 and a 16:9 projector shows the lesson no smaller with it open.
// It holds the table of values with its 予想 (predict) switch, and the formulas with the switch
// that shows them all. It is placed and scaled with the lesson, in the lesson's designed units.
class SidePanel : public Canvas {
    Q_OBJECT
public:
    static constexpr int designedWidth = 197;
    // Where it stands in the window, and the width of lesson and panel together.
    static constexpr QRect designedBox{LessonScale::designedWidth, 0, designedWidth,
                                       LessonScale::designedHeight};
    static constexpr int shownWidth = LessonScale::designedWidth + designedWidth;

    explicit SidePanel(QWidget *parent);

    // Shows the table's state: its cells, and the formulas of the stretches walked.
    void showTable(const TableOfValues &table);

    QCheckBox *predictSwitch = nullptr; // 予想
    ValueTable *values = nullptr;
    QCheckBox *allFormulasSwitch = nullptr;
    FormulaView *formulas = nullptr;
    // The story's time, at the panel's foot.
    TimeControls *time = nullptr;

    // The panel's stops for the Tab key, in order.
    QList<QWidget *> focusStops() const;
};
