#include "DrawAxes.h"

#include "Form1.h"
#include "GraphCanvas.h"
#include "NumberText.h"
#include "SceneLabel.h"
#include "SceneLine.h"

#include <QString>

namespace {

// A new element of a line array: a hidden copy of element 0 as it is now, in the same container,
// lying with the axes behind every other line.
SceneLine *newElement(std::vector<SceneLine *> &array) {
    SceneLine &first = *array.front();
    auto *line = first.owner()->addBehind<SceneLine>(array.back(), first.color(),
                                                     first.borderWidth(), first.style());
    line->setVisible(false);
    line->copyLookAndPlace(first);
    array.push_back(line);
    return line;
}

} // namespace

void DrawAxes(Form1 &form) {
    SceneLine &timeAxis = *form.Line7[0];
    timeAxis.setX1(69);
    timeAxis.setY1(504);
    timeAxis.setX2(720);
    timeAxis.setY2(504);
    for (form.StepCounter = 1; form.StepCounter <= 9; ++form.StepCounter) {
        SceneLine *grid = newElement(form.Line7);
        grid->setY1(504 - 50 * form.StepCounter);
        grid->setY2(504 - 50 * form.StepCounter);
        grid->setVisible(true);
    }
    // Widened only now, so that the grid lines copied from it keep width 2.
    timeAxis.setBorderWidth(4);

    SceneLine &distanceAxis = *form.Line8[0];
    distanceAxis.setX1(70);
    distanceAxis.setY1(504);
    distanceAxis.setX2(70);
    distanceAxis.setY2(53);
    for (form.StepCounter = 1; form.StepCounter <= 13; ++form.StepCounter) {
        SceneLine *grid = newElement(form.Line8);
        grid->setX1(70 + 50 * form.StepCounter);
        grid->setX2(70 + 50 * form.StepCounter);
        grid->setVisible(true);
    }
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
        // A true comparison counts as -1: the 3-digit " 800" stands 10 px right of the others.
        label.setLeft(static_cast<float>((k < 2 ? -1 : 0) * -10));
        label.setTop(static_cast<float>(491 - 100 * k));
        label.setCaption(QString::fromStdString(formatNumber(800 * k)));
    }
    form.Label17->setLeft(30);
    form.Label17->setTop(50);
    form.Label17->setCaption(QStringLiteral("(m)"));
}
