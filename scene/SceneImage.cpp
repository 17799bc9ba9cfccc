#include "SceneImage.h"

#include <QPainter>

#include <cmath>

SceneImage::SceneImage(SceneOwner *owner, QRect box, QImage picture)
    : SceneItem(owner), box_(box), picture_(std::move(picture)) {}

void SceneImage::paint(QPainter &painter, const QRegion &) const {
    // Scaled to the box at the device's resolution and the lesson's scale as a whole, then
    // copied pixel for pixel.
    const qreal ratio = deviceScale(painter);
    const QSize size(int(std::ceil(box_.width() * ratio)), int(std::ceil(box_.height() * ratio)));
    QImage fitted = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    drawPicture(painter, box_.topLeft(), fitted);
}
