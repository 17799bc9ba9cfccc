#include "CanvasAccessible.h"

#include "AccessibleSceneItems.h"
#include "Canvas.h"

CanvasAccessible::CanvasAccessible(Canvas *canvas, QAccessible::Role role)
    : QAccessibleWidget(canvas, role) {}

Canvas *CanvasAccessible::canvas() const {
    return static_cast<Canvas *>(object());
}

int CanvasAccessible::childCount() const {
    const AccessibleSceneItems *items = AccessibleSceneItems::of(canvas());
    return QAccessibleWidget::childCount() + (items ? items->count() : 0);
}

QAccessibleInterface *CanvasAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    AccessibleSceneItems *items = AccessibleSceneItems::of(canvas());
    return items ? items->interface(index - widgets) : nullptr;
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (child && child->object())
        return QAccessibleWidget::indexOfChild(child);
    const AccessibleSceneItems *items = AccessibleSceneItems::of(canvas());
    const int index = items ? items->indexOf(child) : -1;
    return index < 0 ? -1 : QAccessibleWidget::childCount() + index;
}

QAccessibleInterface *CanvasAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface *widget = QAccessibleWidget::childAt(x, y))
        return widget;
    if (!rect().contains(x, y))
        return nullptr;
    AccessibleSceneItems *items = AccessibleSceneItems::of(canvas());
    for (int k = 0; items && k < items->count(); ++k) {
        QAccessibleInterface *item = items->interface(k);
        if (!item->state().invisible && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}
