#include "SceneLine.h"

#include "Canvas.h"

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
    if (!isVisible()) {
        field = v;
        return;
    }
    QRegion dirty = band();
    field = v;
    dirty += band();
    owner()->repaintRegion(dirty);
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

QRegion SceneLine::band() const {
    const int ax = pixel(x1_), ay = pixel(y1_), bx = pixel(x2_), by = pixel(y2_);
    const int run = std::max(std::abs(bx - ax), std::abs(by - ay));
    // Boxes of about 16 px along the line; a level or upright line is one box already.
    const int pieces = (ax == bx || ay == by) ? 1 : std::max(1, (run + 15) / 16);
    const int pad = borderWidth_ / 2 + 2;
    QRegion band;
    for (int k = 0; k < pieces; ++k) {
        const QPoint from(ax + (bx - ax) * k / pieces, ay + (by - ay) * k / pieces);
        const QPoint to(ax + (bx - ax) * (k + 1) / pieces, ay + (by - ay) * (k + 1) / pieces);
        band += QRect(QPoint(std::min(from.x(), to.x()) - pad, std::min(from.y(), to.y()) - pad),
                      QPoint(std::max(from.x(), to.x()) + pad, std::max(from.y(), to.y()) + pad));
    }
    return band;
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
