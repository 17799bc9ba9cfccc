#include "LessonStyle.h"

#include "DesignedLayout.h"
#include "LessonScale.h"

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

bool scalesWithTheLesson(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuPanelWidth:
    case QStyle::PM_MenuScrollerHeight:
    case QStyle::PM_MenuDesktopFrameWidth:
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
        return true;
    default:
        return false;
    }
}

double factorFor(const QStyleOption *option, const QWidget *widget) {
    if (!widget && option)
        widget = qobject_cast<const QWidget *>(option->styleObject);
    return widget ? LessonScale::of(widget).factor : 1.0;
}

} // namespace

LessonStyle::LessonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int LessonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    if (!scalesWithTheLesson(metric))
        return designed;
    const double factor = factorFor(option, widget);
    return factor == 1 ? designed : int(std::lround(designed * factor));
}

void LessonStyle::polish(QWidget *widget) {
    QProxyStyle::polish(widget);
    // A menu is a window of its own and takes the application's font, not its opener's.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        const double factor = LessonScale::of(menu).factor;
        if (factor != 1)
            menu->setFont(DesignedLayout::scaled(QApplication::font(menu), factor));
    }
}
