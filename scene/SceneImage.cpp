#include "SceneImage.h"

#include <QPainter>

SceneImage::SceneImage(Canvas *owner, QRect box, QImage picture)
    : SceneItem(owner), box_(box), picture_(std::move(picture)) {}

void SceneImage::paint(QPainter &painter) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(box_, picture_);
}
