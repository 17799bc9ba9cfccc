#include "FocusMark.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace FocusMark {

qreal width(double factor, const QPaintDevice *device) {
    const qreal ratio = device ? device->devicePixelRatioF() : 1;
    // A hair under a whole pixel is that pixel, not one more.
    return std::ceil(2 * factor * ratio - 1e-6) / ratio;
}

void paintBand(QPainter &painter, const QRectF &box, qreal width) {
    const QColor black(0, 0, 0);
    const qreal w = std::min(width, std::min(box.width(), box.height()) / 2);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), w), black);
    painter.fillRect(QRectF(box.left(), box.bottom() - w, box.width(), w), black);
    painter.fillRect(QRectF(box.left(), box.top() + w, w, box.height() - 2 * w), black);
    painter.fillRect(QRectF(box.right() - w, box.top() + w, w, box.height() - 2 * w), black);
}

void paintRing(QPainter &painter, QPointF centre, qreal radius, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), width));
    const qreal middle = radius - width / 2;
    painter.drawEllipse(centre, middle, middle);
    painter.restore();
}

} // namespace FocusMark
