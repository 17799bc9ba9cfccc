#include "LessonStyle.h"

#include "DesignedLayout.h"
#include "FocusMark.h"
#include "LessonScale.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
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

int scaled(int designed, double factor) {
    return int(std::lround(designed * factor));
}

// The speed box's arrow as Fusion draws it, a triangle 8 by 4.57 designed pixels at most, at
// the lesson's scale: Fusion keeps it its own size whatever the box's.
void paintComboArrow(QPainter &painter, const QRect &box, const QPalette &colours, double factor) {
    const qreal arrowWidth = 14 * factor, arrowHeight = 8 * factor;
    const qreal size = std::min({arrowWidth, arrowHeight, qreal(box.width()), qreal(box.height())});
    QRectF arrow(0, 0, size, arrowHeight * size / arrowWidth);
    arrow.moveCenter(QRectF(box).center());
    QColor colour = colours.buttonText().color();
    colour.setAlpha(160);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(
        QPolygonF{arrow.topLeft(), arrow.topRight(), QPointF(arrow.center().x(), arrow.bottom())});
    painter.restore();
}

bool hasKeyboardFocus(const QStyleOption *option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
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

QRect LessonStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                  SubControl part, const QWidget *widget) const {
    const double factor = control == CC_ComboBox ? factorFor(option, widget) : 1.0;
    if (factor == 1 || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, part, widget);
    // Fusion's designed arrow, 19 px wide at the right edge, and the field left of it inside a
    // 2-px frame, at the lesson's scale. The field reaches the arrow: the speed's two digits
    // barely fit at the designed size, and Qt keeps margins of its own that do not shrink.
    const QRect box = option->rect;
    const int arrow = scaled(19, factor);
    QRect rect;
    if (part == SC_ComboBoxArrow) {
        rect = QRect(box.right() - arrow + 1, box.top() - 2, arrow, box.height() + 4);
    } else {
        const int frame = scaled(2, factor);
        rect = QRect(box.left() + frame, box.top() + frame, box.width() - arrow - frame,
                     box.height() - 2 * frame);
    }
    return visualRect(option->direction, box, rect);
}

void LessonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control != CC_ComboBox || !box)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    const double factor = factorFor(option, widget);
    QStyleOptionComboBox shown = *box;
    // The field's own highlight gives way to the focus mark.
    const bool focused = hasKeyboardFocus(option);
    shown.state &= ~State_HasFocus;
    if (factor != 1) {
        // Fusion caches its picture of the box by size and state only: one drawn here without
        // its arrow is told apart by a sub-control that is never active otherwise.
        shown.subControls &= ~SC_ComboBoxArrow;
        shown.activeSubControls |= SC_ComboBoxListBoxPopup;
    }
    QProxyStyle::drawComplexControl(control, &shown, painter, widget);
    if (factor != 1 && (box->subControls & SC_ComboBoxArrow))
        paintComboArrow(*painter, subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget),
                        box->palette, factor);
    if (focused)
        FocusMark::paintBand(*painter, QRectF(box->rect),
                             FocusMark::width(factor, painter->device()));
}

void LessonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const bool check = element == CE_CheckBox, radio = element == CE_RadioButton;
    if (!button || !(check || radio) || !(option->state & State_HasFocus))
        return QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion shows the focus as a pale fill and outline; the lesson's mark goes round the box
    // or the circle instead.
    QStyleOptionButton shown = *button;
    shown.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &shown, painter, widget);
    if (!hasKeyboardFocus(option))
        return;
    const qreal width = FocusMark::width(factorFor(option, widget), painter->device());
    const QRect mark =
        subElementRect(check ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, button, widget);
    if (check) {
        FocusMark::paintBand(*painter, QRectF(mark), width);
    } else {
        // The circle Fusion draws in the indicator's box, to the outer edge of its outline.
        const QPointF centre = QPointF(mark.center() + QPoint(1, 1));
        const qreal radius = (mark.width() + (mark.width() + 1) % 2) / 2.0 - 0.5;
        FocusMark::paintRing(*painter, centre, radius, width);
    }
}

int LessonStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const {
    if (hint == SH_ComboBox_AllowWheelScrolling)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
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
