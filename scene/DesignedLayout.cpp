#include "DesignedLayout.h"

#include "Canvas.h"
#include "DesignedBox.h"
#include "FrameBox.h"
#include "PictureBox.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr char geometryKey[] = "designedGeometry";
constexpr char fontKey[] = "designedFont";

// The containers the layout places controls in; the controls' own insides are theirs.
bool holdsDesignedControls(const QWidget *widget) {
    return qobject_cast<const Canvas *>(widget) || qobject_cast<const FrameBox *>(widget) ||
           qobject_cast<const PictureBox *>(widget);
}

bool isRecorded(const QWidget *widget) {
    if (const auto *box = dynamic_cast<const DesignedBox *>(widget))
        return box->hasDesignedGeometry();
    return widget->property(geometryKey).isValid();
}

void keep(QWidget *widget, const QRect &designed) {
    if (auto *box = dynamic_cast<DesignedBox *>(widget))
        box->setDesignedGeometry(designed);
    else
        widget->setProperty(geometryKey, designed);
}

void recordFont(QWidget *widget) {
    if (widget->testAttribute(Qt::WA_SetFont) && !widget->property(fontKey).isValid())
        widget->setProperty(fontKey, widget->font());
}

void recordChildren(QWidget *container) {
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        if (!isRecorded(child))
            keep(child, child->geometry());
        recordFont(child);
        if (holdsDesignedControls(child))
            recordChildren(child);
    }
}

// The designed top-left corner of `widget` in the designed coordinates of its window.
QPoint designedCorner(const QWidget *widget) {
    QPoint corner;
    for (const QWidget *w = widget; w && !dynamic_cast<const LessonScale::Host *>(w);
         w = w->parentWidget())
        corner += DesignedLayout::geometry(w).topLeft();
    return corner;
}

void place(QWidget *widget, const LessonScale &scale) {
    const QRect designed = DesignedLayout::geometry(widget);
    const QWidget *parent = widget->parentWidget();
    const QPoint parentCorner = designedCorner(parent);
    const QRect shown = scale.placed(designed.translated(parentCorner));
    const bool inHost = dynamic_cast<const LessonScale::Host *>(parent) != nullptr;
    const QPoint parentShown =
        inHost ? QPoint(0, 0)
               : QPoint(scale.edgeX(parentCorner.x()), scale.edgeY(parentCorner.y()));
    widget->setGeometry(shown.translated(-parentShown));
}

void applyFont(QWidget *widget, double factor) {
    const QVariant font = widget->property(fontKey);
    if (font.isValid())
        widget->setFont(DesignedLayout::scaled(font.value<QFont>(), factor));
}

void applyChildren(QWidget *container, const LessonScale &scale) {
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || !isRecorded(child))
            continue;
        applyFont(child, scale.factor);
        place(child, scale);
        if (holdsDesignedControls(child))
            applyChildren(child, scale);
    }
}

} // namespace

namespace DesignedLayout {

void record(QWidget *host) {
    recordFont(host);
    recordChildren(host);
}

void apply(QWidget *host, const LessonScale &scale) {
    applyFont(host, scale.factor);
    applyChildren(host, scale);
}

QRect geometry(const QWidget *widget) {
    if (const auto *box = dynamic_cast<const DesignedBox *>(widget))
        return box->hasDesignedGeometry() ? box->designedGeometry() : widget->geometry();
    const QVariant kept = widget->property(geometryKey);
    return kept.isValid() ? kept.toRect() : widget->geometry();
}

void setGeometry(QWidget *widget, const QRect &designed) {
    keep(widget, designed);
    place(widget, LessonScale::of(widget));
}

void setFont(QWidget *widget, const QFont &designed) {
    widget->setProperty(fontKey, designed);
    applyFont(widget, LessonScale::of(widget).factor);
}

QSizeF stretch(const QWidget *widget) {
    const QSize designed = geometry(widget).size();
    if (designed.isEmpty())
        return {1, 1};
    return {widget->width() / double(designed.width()),
            widget->height() / double(designed.height())};
}

QFont scaled(const QFont &font, double factor) {
    if (factor == 1)
        return font;
    QFont result = font;
    if (font.pixelSize() > 0)
        result.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    else
        result.setPointSizeF(font.pointSizeF() * factor);
    return result;
}

} // namespace DesignedLayout
