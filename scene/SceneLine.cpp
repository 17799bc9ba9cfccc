#include "SceneLine.h"

#include "RectUnion.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Fractions are drawn at the nearest whole pixel.
int pixel(float v) {
    return static_cast<int>(std::lround(v));
}
// How far to move a line of odd width right and down so that it covers the logical pixels it
// covers at ratio 1. Qt centres an odd number of device pixels on the device pixel at the
// coordinate, and an even number on the pixels' edge at the coordinate: at ratio 2 a 1-px line at
// x would take device columns 2x - 1 and 2x, half a logical pixel to the left of 2x and 2x + 1.
qreal oddWidthShift(int width, qreal ratio) {
    if (width % 2 == 0)
        return 0;
    const qreal device = width * ratio;
    if (device == std::floor(device) && std::fmod(device, 2.0) == 1.0)
        return (ratio - 1) / (2 * ratio);
    return 0.5;
}
} // namespace

SceneLine::SceneLine(SceneOwner *owner, QColor color, int borderWidth, Style style)
    : SceneItem(owner), color_(color), borderWidth_(borderWidth), style_(style) {}

void SceneLine::setX1(float v) {
    setEnds(v, y1_, x2_, y2_);
}
void SceneLine::setY1(float v) {
    setEnds(x1_, v, x2_, y2_);
}
void SceneLine::setX2(float v) {
    setEnds(x1_, y1_, v, y2_);
}
void SceneLine::setY2(float v) {
    setEnds(x1_, y1_, x2_, v);
}

void SceneLine::setEnds(float x1, float y1, float x2, float y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_)
        return;
    auto assign = [&] {
        x1_ = x1;
        y1_ = y1;
        x2_ = x2;
        y2_ = y2;
        bandValid_ = false;
    };
    if (!isVisible() || repaintedWhereItStands()) {
        assign();
        return;
    }
    // The band where the line was is kept from the last change, so each change builds one band.
    QRegion dirty = band();
    assign();
    repaint(dirty.united(band()));
}

void SceneLine::setBorderWidth(int width) {
    if (width == borderWidth_)
        return;
    const QRect before = area();
    borderWidth_ = width;
    bandValid_ = false;
    changed(before);
}

void SceneLine::setLook(QColor color, double widening, const QList<qreal> &dashes) {
    if (color == color_ && widening == widening_ && dashes == dashes_)
        return;
    const QRect before = area();
    color_ = color;
    widening_ = widening;
    dashes_ = dashes;
    bandValid_ = false;
    changed(before);
}

int SceneLine::drawnWidth() const {
    if (widening_ == 1)
        return borderWidth_;
    return static_cast<int>(std::ceil(borderWidth_ * widening_ - 1e-9));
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
    widening_ = other.widening_;
    dashes_ = other.dashes_;
    bandValid_ = false;
    changed(before);
}

QRect SceneLine::area() const {
    const int ax = pixel(x1_), ay = pixel(y1_), bx = pixel(x2_), by = pixel(y2_);
    const int pad = drawnWidth() / 2 + 2;
    return QRect(QPoint(std::min(ax, bx) - pad, std::min(ay, by) - pad),
                 QPoint(std::max(ax, bx) + pad, std::max(ay, by) + pad));
}

QRegion SceneLine::band() const {
    if (!bandValid_) {
        band_ = buildBand();
        bandValid_ = true;
    }
    return band_;
}

QRegion SceneLine::buildBand() const {
    const int ax = pixel(x1_), ay = pixel(y1_), bx = pixel(x2_), by = pixel(y2_);
    const int run = std::max(std::abs(bx - ax), std::abs(by - ay));
    // Boxes of about 16 px along the line; a level or upright line is one box already.
    const int pieces = (ax == bx || ay == by) ? 1 : std::max(1, (run + 15) / 16);
    const int pad = drawnWidth() / 2 + 2;
    if (pieces == 1)
        return QRegion(area());
    std::vector<QRect> boxes;
    boxes.reserve(std::size_t(pieces));
    for (int k = 0; k < pieces; ++k) {
        const int fx = ax + (bx - ax) * k / pieces, fy = ay + (by - ay) * k / pieces;
        const int tx = ax + (bx - ax) * (k + 1) / pieces, ty = ay + (by - ay) * (k + 1) / pieces;
        boxes.emplace_back(QPoint(std::min(fx, tx) - pad, std::min(fy, ty) - pad),
                           QPoint(std::max(fx, tx) + pad, std::max(fy, ty) + pad));
    }
    return rectUnion(boxes);
}

void SceneLine::paint(QPainter &painter, const QRegion &) const {
    const QPoint a(pixel(x1_), pixel(y1_)), b(pixel(x2_), pixel(y2_));
    const qreal ratio = deviceScale(painter);
    const int width = drawnWidth();
    QPen pen(color_, width, style_ == Style::Dashed ? Qt::DashLine : Qt::SolidLine,
             width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
    if (!dashes_.isEmpty()) {
        // Square dash ends keep the gaps as long as the pattern says.
        pen.setDashPattern(dashes_);
        pen.setCapStyle(Qt::FlatCap);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    if (a == b && width > 1) {
        // A line of zero length still shows as a round dot of its width.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        const int r = width;
        painter.drawEllipse(QRect(a.x() - r / 2, a.y() - r / 2, r, r));
        painter.setBrush(Qt::NoBrush);
        return;
    }
    const qreal shift = oddWidthShift(width, ratio);
    if (shift != 0) {
        painter.drawLine(QPointF(a) + QPointF(shift, shift), QPointF(b) + QPointF(shift, shift));
        return;
    }
    painter.drawLine(a, b);
}
