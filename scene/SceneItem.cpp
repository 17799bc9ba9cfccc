#include "SceneItem.h"

#include "SceneOwner.h"

#include <QRegion>

void SceneItem::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    repaint(area());
}

void SceneItem::repaint(const QRegion &region) {
    owner_->repaintItem(*this, region);
}

void SceneItem::changed(const QRect &before) {
    if (!visible_)
        return;
    const QRect after = area();
    if (after == before) {
        repaint(after);
        return;
    }
    repaint(QRegion(before).united(after));
}

void SceneItem::assign(float &field, float v) {
    if (field == v)
        return;
    const QRect before = area();
    field = v;
    changed(before);
}
