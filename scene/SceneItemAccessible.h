#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include <functional>

class Canvas;

// One light-weight object of a canvas as assistive technology meets it: a child of the
// canvas with a role, a name and the rectangle it is drawn in, and nothing to do.
class SceneItemAccessible : public QAccessibleInterface {
public:
    SceneItemAccessible(Canvas *canvas, QAccessible::Role role, std::function<QString()> name,
                        std::function<QRect()> designedBox, std::function<bool()> visible);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;

private:
    QPointer<Canvas> canvas_;
    QAccessible::Role role_;
    std::function<QString()> name_;
    std::function<QRect()> designedBox_;
    std::function<bool()> visible_;
};
