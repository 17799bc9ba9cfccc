#pragma once

#include "Form1.h"
#include "Lesson.h"
#include "ScriptedSeam.h"

#include <QColor>
#include <QKeyCombination>
#include <QPoint>
#include <QPointF>

// A lesson window of its own, shown and exposed, and what a teacher does on its board: strokes
// of the pen or eraser along a row, clicks, a wipe, keys; and the colour the board shows there.
// "終了" does nothing in it.
struct BoardLesson {
    // The column where `seen` looks and `click` clicks, away from the grid.
    static constexpr int column = 250;

    ScriptedSeam seam;
    Lesson lesson{&seam};
    Form1 &form = lesson.form();

    BoardLesson();
    // The window point of a graph point, at the window's scale.
    QPoint at(QPointF graph) const;
    // Chooses a pen row's option (a colour, the eraser) by clicking it.
    void choose(int option);
    // A stroke along a graph row from one x to another, with `option` chosen first.
    void stroke(int option, int row, int fromX = 100, int toX = 400);
    void click(int row);
    // A right-click on the board.
    void wipe();
    void key(QKeyCombination combination);
    void undo() { key(Qt::CTRL | Qt::Key_Z); }
    void redo() { key(Qt::CTRL | Qt::Key_Y); }
    // The board's colour at the column on a graph row, as the window shows it at its scale.
    QColor seen(int row);
};
