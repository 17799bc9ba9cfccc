#include "SceneImage.h"

#include <QPainter>

#include <cmath>

SceneImage::SceneImage(Canvas *owner, QRect box, QImage picture)
    : SceneItem(owner), box_(box), picture_(std::move(picture)) {}

void SceneImage::paint(QPainter &painter) const {
    const qreal ratio = deviceScale(painter);
    // Scaled once to the box at the device's resolution and the lesson's scale: a part of the
    // window repainted alone then shows exactly the pixels a whole repaint would, and painting is a
    // plain copy.
    if (fitted_.isNull() || fitted_.devicePixelRatio() != ratio) {
        const QSize size(int(std::ceil(box_.width() * ratio)),
                         int(std::ceil(box_.height() * ratio)));
        fitted_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted_.setDevicePixelRatio(ratio);
    }
    drawPicture(painter, box_.topLeft(), fitted_);
}
