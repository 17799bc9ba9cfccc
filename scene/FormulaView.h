#pragma once

#include "Canvas.h"
#include "TableOfValues.h"

#include <QSize>

#include <array>

class QLabel;

// The formulas of the walk as a mathematics teacher writes them on the board, each walker's
// stretches under the walker's name: y = 80x (0 ≦ x ≦ 20) and the speed in words below it. A
// formula shows once its stretch has been walked (the table's rows from its start to its end are
// filled), or all of them when asked.
class FormulaView : public Canvas {
    Q_OBJECT
public:
    explicit FormulaView(QWidget *parent);

    // As tall as its last formula reaches, so that the panel's foot has room for its buttons.
    static constexpr QSize designedSize{189, 222};

    void showFormulas(const TableOfValues &table, bool all);

    // The formula of a stretch, as it stands on the board (for tests and screen readers).
    QLabel *formula(TableOfValues::Stretch stretch) const;

private:
    std::array<QLabel *, 4> formulas_{};
};
