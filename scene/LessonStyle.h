#pragma once

#include <QProxyStyle>

// The program's look (Fusion), with the sizes the style draws by (check box and option button
// marks, margins, frames, menu and list spacing) scaled with the lesson window a control is in,
// and the menus such a control opens written at its scale.
class LessonStyle : public QProxyStyle {
    Q_OBJECT
public:
    LessonStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};
