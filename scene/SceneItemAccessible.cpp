#include "SceneItemAccessible.h"

#include "Canvas.h"

#include <QWidget>

SceneItemAccessible::SceneItemAccessible(Canvas *canvas, QAccessible::Role role,
                                         std::function<QString()> name,
                                         std::function<QRect()> designedBox,
                                         std::function<bool()> visible)
    : canvas_(canvas), role_(role), name_(std::move(name)), designedBox_(std::move(designedBox)),
      visible_(std::move(visible)) {}

bool SceneItemAccessible::isValid() const {
    return !canvas_.isNull();
}

QWindow *SceneItemAccessible::window() const {
    return canvas_ ? canvas_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *SceneItemAccessible::parent() const {
    return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
}

QString SceneItemAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name && canvas_ ? name_() : QString();
}

QRect SceneItemAccessible::rect() const {
    if (!canvas_)
        return {};
    const QRect local = canvas_->itemScale().placed(designedBox_());
    return QRect(canvas_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State SceneItemAccessible::state() const {
    QAccessible::State s;
    const bool shown = canvas_ && canvas_->isVisible() && visible_();
    s.invisible = !shown;
    s.offscreen = !shown;
    s.readOnly = role_ == QAccessible::StaticText;
    return s;
}
