#include "DrawAxes.h"

#include "Form1.h"
#include "GraphCanvas.h"
#include "NumberText.h"
#include "SceneLabel.h"
#include "SceneLine.h"

#include <QString>

namespace {

// The grid lines of one axis, drawn at start-up: `count` new elements of the array, each a
// copy of element 0 as it is now, in the graph area behind the lines already there, shown at
// `place(k)` for k = 1 .. count on the shared step counter.
template <class Place>
void drawGridRow(Form1 &form, std::vector<SceneLine *> &array, int count, Place place) {
    const SceneLine &first = *array.front();
    for (form.StepCounter = 1; form.StepCounter <= count; ++form.StepCounter) {
        auto *line = form.graph()->addBehind<SceneLine>(array.back(), first.color(),
                                                        first.borderWidth(), first.style());
        line->setVisible(false);
        line->copyLookAndPlace(first);
        array.push_back(line);
        place(*line, form.StepCounter);
        line->setVisible(true);
    }
}

} // namespace

void DrawAxes(Form1 &form) {
    SceneLine &timeAxis = *form.Line7[0];
    timeAxis.setX1(69);
    timeAxis.setY1(504);
    timeAxis.setX2(720);
    timeAxis.setY2(504);
    // Every 50 px up: 400 m.
    drawGridRow(form, form.Line7, 9, [](SceneLine &grid, int k) {
        grid.setY1(504 - 50 * k);
        grid.setY2(504 - 50 * k);
    });
    // Widened only now, so that the grid lines copied from it keep width 2.
    timeAxis.setBorderWidth(4);

    SceneLine &distanceAxis = *form.Line8[0];
    distanceAxis.setX1(70);
    distanceAxis.setY1(504);
    distanceAxis.setX2(70);
    distanceAxis.setY2(53);
    // Every 50 px right: 5 minutes.
    drawGridRow(form, form.Line8, 13, [](SceneLine &grid, int k) {
        grid.setX1(70 + 50 * k);
        grid.setX2(70 + 50 * k);
    });
    distanceAxis.setBorderWidth(4);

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
