#pragma once

#include <QAccessibleWidget>

class Canvas;

// A canvas as assistive technology meets it: its child widgets, then the light-weight objects
// it shows to assistive technology (AccessibleSceneItems), as children of its own.
class CanvasAccessible : public QAccessibleWidget {
public:
    CanvasAccessible(Canvas *canvas, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    Canvas *canvas() const;
};
