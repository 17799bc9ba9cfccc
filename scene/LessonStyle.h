#pragma once

#include <QProxyStyle>

// The program's look (Fusion), with the sizes the style draws by (check box and option button
// marks, margins, frames, the speed box's arrow, menu and list spacing) scaled with the lesson
// window a control is in, and the menus such a control opens written at its scale. The keyboard
// focus shows as the lesson's one focus mark. The wheel does not step through the speed box's
// list, which is not a scrolling list.
class LessonStyle : public QProxyStyle {
    Q_OBJECT
public:
    LessonStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};
