#include "SceneLine.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {
// Fractions are drawn at the nearest whole pixel.
int pixel(float v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

SceneLine::SceneLine(Canvas *owner, QColor color, int borderWidth, Style style)
    : SceneItem(owner), color_(color), borderWidth_(borderWidth), style_(style) {}

void SceneLine::set(float &field, float v) {
    if (field == v)
        return;
    const QRect before = area();
    field = v;
    changed(before);
}

void SceneLine::setX1(float v) {
    set(x1_, v);
}
void SceneLine::setY1(float v) {
    set(y1_, v);
}
void SceneLine::setX2(float v) {
    set(x2_, v);
}
void SceneLine::setY2(float v) {
    set(y2_, v);
}

void SceneLine::setBorderWidth(int width) {
    if (width == borderWidth_)
        return;
    const QRect before = area();
    borderWidth_ = width;
    changed(before);
}

void SceneLine::copyLookAndPlace(const SceneLine &other) {
    const QRect before = area();
    x1_ = other.x1_;
    y1_ = other.y1_;
    x2_ = other.x2_;
    y2_ = other.y2_;
    color_ = other.color_;
    borderWidth_ = other.borderWidth_;
    style_ = other.style_;
    changed(before);
}

QRect SceneLine::area() const {
    const int ax = pixel(x1_), ay = pixel(y1_), bx = pixel(x2_), by = pixel(y2_);
    const int pad = borderWidth_ / 2 + 2;
    return QRect(QPoint(std::min(ax, bx) - pad, std::min(ay, by) - pad),
                 QPoint(std::max(ax, bx) + pad, std::max(ay, by) + pad));
}

void SceneLine::paint(QPainter &painter) const {
    QPen pen(color_, borderWidth_, style_ == Style::Dashed ? Qt::DashLine : Qt::SolidLine,
             borderWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    const QPoint a(pixel(x1_), pixel(y1_)), b(pixel(x2_), pixel(y2_));
    if (a == b && borderWidth_ > 1) {
        // A line of zero length still shows as a round dot of its width.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        const int r = borderWidth_;
        painter.drawEllipse(QRect(a.x() - r / 2, a.y() - r / 2, r, r));
        painter.setBrush(Qt::NoBrush);
        return;
    }
    painter.drawLine(a, b);
}
