#include "DrawAxes.h"

#include "Form1.h"
#include "GraphCanvas.h"
#include "NumberText.h"
#include "SceneLabel.h"
#include "SceneLine.h"

#include <QLine>
#include <QString>

namespace {

// One axis and its grid: the axis from its first end to its second, then `count` grid lines,
// new elements of its array that are copies of the axis moved k steps of `step` (k = 1 ..
// count, on the shared step counter), lying with the axes behind every other line. The axis is
// widened to 4 px only after them, so that they keep 2 px.
void drawAxis(Form1 &form, std::vector<SceneLine *> &array, QLine ends, int count, QPoint step) {
    SceneLine &axis = *array.front();
    axis.setX1(ends.x1());
    axis.setY1(ends.y1());
    axis.setX2(ends.x2());
    axis.setY2(ends.y2());
    for (form.StepCounter = 1; form.StepCounter <= count; ++form.StepCounter) {
        auto *grid = form.graph()->addBehind<SceneLine>(array.back(), axis.color(),
                                                        axis.borderWidth(), axis.style());
        grid->setVisible(false);
        grid->copyLookAndPlace(axis);
        array.push_back(grid);
        const QLine moved = ends.translated(step * form.StepCounter);
        grid->setX1(moved.x1());
        grid->setY1(moved.y1());
        grid->setX2(moved.x2());
        grid->setY2(moved.y2());
        grid->setVisible(true);
    }
    axis.setBorderWidth(4);
}

} // namespace

void DrawAxes(Form1 &form) {
    // The time axis with a grid line every 50 px up (400 m), the distance axis with one every
    // 50 px right (5 minutes).
    drawAxis(form, form.Line7, QLine(69, 504, 720, 504), 9, QPoint(0, -50));
    drawAxis(form, form.Line8, QLine(70, 504, 70, 53), 13, QPoint(50, 0));

    form.Label13->setLeft(155);
    form.Label13->setTop(510);
    form.Label13->setCaption(
        QStringLiteral("10        20        30        40        50        60"));
    form.Label14->setLeft(687);
    form.Label14->setTop(512);
    form.Label14->setCaption(QStringLiteral("(分)"));
    form.Label15->setLeft(35);
    form.Label15->setTop(510);
    form.Label15->setCaption(QStringLiteral("Ｏ"));
    for (form.StepCounter = 1; form.StepCounter <= 4; ++form.StepCounter) {
        const int k = form.StepCounter;
        SceneLabel &label = *form.Label16[k - 1];
        // The 3-digit " 800" stands 10 px right of the others.
        label.setLeft(k == 1 ? 10 : 0);
        label.setTop(static_cast<float>(491 - 100 * k));
        label.setCaption(QString::fromStdString(formatNumber(800 * k)));
    }
    form.Label17->setLeft(30);
    form.Label17->setTop(50);
    form.Label17->setCaption(QStringLiteral("(m)"));
}
