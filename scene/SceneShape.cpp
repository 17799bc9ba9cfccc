#include "SceneShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

SceneShape::SceneShape(SceneOwner *owner, Kind kind, float left, float top, float width,
                       float height, std::optional<QColor> outline, std::optional<QColor> fill)
    : SceneItem(owner), kind_(kind), left_(left), top_(top), width_(width), height_(height),
      outline_(outline), fill_(fill) {}

void SceneShape::setLeft(float v) {
    assign(left_, v);
}
void SceneShape::setTop(float v) {
    assign(top_, v);
}
void SceneShape::setWidth(float v) {
    assign(width_, v);
}

QRect SceneShape::area() const {
    // The box is drawn from its Left and Top at the nearest whole pixel.
    const int x = static_cast<int>(std::lround(left_));
    const int y = static_cast<int>(std::lround(top_));
    const int w = static_cast<int>(std::lround(width_));
    const int h = static_cast<int>(std::lround(height_));
    return QRect(x - 1, y - 1, w + 2, h + 2);
}

namespace {
// Pictures kept of one circle: a change of scheme or scale draws it anew, and the old ones stay
// until they are the oldest of more.
constexpr std::size_t picturesKept = 4;

QRectF circleBox(float left, float top, float width, float height) {
    return QRectF(std::lround(left), std::lround(top), std::lround(width), std::lround(height));
}
} // namespace

void SceneShape::paint(QPainter &painter, const QRegion &) const {
    const QRectF box(std::lround(left_), std::lround(top_), std::lround(width_),
                     std::lround(height_));
    painter.setPen(outline_ ? QPen(*outline_, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    if (kind_ == Kind::Rectangle) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (outline_)
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        else
            painter.fillRect(box, *fill_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!drawCircleFromPicture(painter))
        drawCircle(painter);
}

void SceneShape::drawCircle(QPainter &painter) const {
    const QRectF box = circleBox(left_, top_, width_, height_);
    const double d = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    // Keep the 1-px outline inside the circle's box.
    const double r = d / 2.0 - (outline_ ? 0.5 : 0.0);
    painter.drawEllipse(centre, r, r);
}

bool SceneShape::drawCircleFromPicture(QPainter &painter) const {
    // Rasterising a circle costs far more than copying its pixels, and a marker is repainted
    // whole at every step. The copy is exact only where each pixel is set in full
    // or left alone (no antialiasing, opaque colours, plain painting) and where the picture
    // can be placed on whole device pixels: a ratio whose inverse is exact.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QTransform device = painter.deviceTransform();
    // At a scale of whole device pixels a marker moved a whole designed pixel lands on the
    // same place within a device pixel again; at any other scale it seldom does, and a
    // picture drawn for each place would cost more than the circle.
    if ((ratio != 1 && ratio != 2) || device.type() > QTransform::TxScale ||
        device.m11() != std::floor(device.m11()) || device.m22() != std::floor(device.m22()) ||
        painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        (outline_ && outline_->alpha() != 255) || (fill_ && fill_->alpha() != 255))
        return false;
    const QRectF box = circleBox(left_, top_, width_, height_);
    const double d = std::min(box.width(), box.height());
    // The circle with a designed pixel to spare all round, on whole device pixels.
    const QRectF around(box.center() - QPointF(d / 2 + 1, d / 2 + 1), QSizeF(d + 2, d + 2));
    const QRectF shown = device.mapRect(around);
    const QPoint corner(int(std::floor(shown.left())), int(std::floor(shown.top())));
    const QSize size(int(std::ceil(shown.right())) - corner.x(),
                     int(std::ceil(shown.bottom())) - corner.y());
    // Moved by whole device pixels, the circle sets the same pixels moved as much.
    const QPointF within = shown.topLeft() - QPointF(corner);
    const QColor outline = outline_.value_or(QColor()), fill = fill_.value_or(QColor());
    auto kept = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture &p) {
        return p.scaleX == device.m11() && p.scaleY == device.m22() && p.within == within &&
               p.size == box.size() && p.outline == outline && p.fill == fill;
    });
    if (kept == pictures_.end()) {
        if (pictures_.size() == picturesKept)
            pictures_.erase(pictures_.begin());
        QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        {
            QPainter picture(&pixels);
            picture.setTransform(device * QTransform::fromTranslate(-corner.x(), -corner.y()));
            picture.setPen(painter.pen());
            picture.setBrush(painter.brush());
            drawCircle(picture);
        }
        pictures_.push_back(
            {device.m11(), device.m22(), within, box.size(), outline, fill, std::move(pixels)});
        kept = pictures_.end() - 1;
    }
    // A world transform that puts the picture's pixel (0, 0) on device pixel `corner`: the
    // device transform is the world's times the ratio, then a whole-pixel move of the widget.
    const QTransform world = painter.worldTransform();
    const QPointF moved(device.dx() - world.dx() * ratio, device.dy() - world.dy() * ratio);
    painter.save();
    painter.setWorldTransform(QTransform(1 / ratio, 0, 0, 1 / ratio,
                                         (corner.x() - moved.x()) / ratio,
                                         (corner.y() - moved.y()) / ratio));
    painter.drawImage(QPointF(0, 0), kept->pixels);
    painter.restore();
    return true;
}
