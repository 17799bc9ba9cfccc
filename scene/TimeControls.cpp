#include "TimeControls.h"

#include "FaceButton.h"
#include "JourneyModel.h"
#include "LessonFont.h"

#include <QSignalBlocker>
#include <QSlider>

namespace {

const QColor buttonFace(0xFF, 0xFF, 0xC0);

FaceButton *addButton(QWidget *panel, const QString &caption, const QString &name,
                      const QRect &box) {
    auto *button = new FaceButton(caption, buttonFace, panel);
    button->setGeometry(box);
    button->setFont(LessonFont::face(16, true));
    button->setAccessibleName(name);
    // A finger's press leaves the focus, and what a screen reader follows, where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TimeControls::TimeControls(QWidget *panel) : QObject(panel) {
    const QRect box = designedBox;
    back = addButton(panel, QStringLiteral("◀"), QStringLiteral("前の5分"),
                     QRect(box.left(), box.top(), 40, box.height()));
    slider = new QSlider(Qt::Horizontal, panel);
    slider->setGeometry(QRect(box.left() + 44, box.top(), box.width() - 88, box.height()));
    slider->setRange(0, FirstWalk.first - SecondWalk.last);
    slider->setPageStep(50);
    slider->setAccessibleName(QStringLiteral("時間"));
    forward = addButton(panel, QStringLiteral("▶"), QStringLiteral("次の5分"),
                        QRect(box.right() - 39, box.top(), 40, box.height()));
    connect(slider, &QSlider::valueChanged, this,
            [this](int tenths) { emit slid(FirstWalk.first - tenths); });
}

void TimeControls::follow(std::optional<int> step) {
    const QSignalBlocker quiet(slider);
    slider->setValue(step ? FirstWalk.first - *step : 0);
}

void TimeControls::describe(const QString &sentence) {
    back->setAccessibleDescription(sentence);
    slider->setAccessibleDescription(sentence);
    forward->setAccessibleDescription(sentence);
}
