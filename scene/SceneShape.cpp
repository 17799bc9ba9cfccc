#include "SceneShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

QRectF SceneShape::drawnBox() const {
    return QRectF(std::lround(left_), std::lround(top_), std::lround(width_), std::lround(height_));
}

void SceneShape::paint(QPainter &painter, const QRegion &) const {
    const QRectF box = drawnBox();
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
    // A marker is repainted whole at every step, and rasterising its circle costs far more
    // than copying its pixels.
    const double d = std::min(box.width(), box.height());
    const QRectF around(box.center() - QPointF(d / 2 + 1, d / 2 + 1), QSizeF(d + 2, d + 2));
    KeptPictures::Look look{box.width(), box.height()};
    KeptPictures::addColour(look, outline_.value_or(QColor()));
    KeptPictures::addColour(look, fill_.value_or(QColor()));
    if (!pictures_.paint(painter, around, look, [this](QPainter &p) { drawCircle(p); }))
        drawCircle(painter);
}

void SceneShape::drawCircle(QPainter &painter) const {
    const QRectF box = drawnBox();
    const double d = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    // Keep the 1-px outline inside the circle's box.
    const double r = d / 2.0 - (outline_ ? 0.5 : 0.0);
    painter.drawEllipse(centre, r, r);
}
