#include "SceneItem.h"

#include "Canvas.h"

void SceneItem::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    owner_->repaintArea(area());
}

void SceneItem::changed(const QRect &before) {
    if (!visible_)
        return;
    const QRect after = area();
    if (after == before) {
        owner_->repaintArea(after);
        return;
    }
    owner_->repaintArea(before);
    owner_->repaintArea(after);
}

void SceneItem::assign(float &field, float v) {
    if (field == v)
        return;
    const QRect before = area();
    field = v;
    changed(before);
}
