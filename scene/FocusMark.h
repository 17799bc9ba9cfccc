#pragma once

#include <QRectF>

class QPainter;
class QPaintDevice;

// The one mark of the keyboard focus on every control of the lesson: solid black, 2 designed
// pixels wide and wider with the lesson's scale, which stands out at least 3:1 from the light
// faces, the white fields and the window's green around it.
namespace FocusMark {

// The mark's width in the painter's logical pixels at the lesson's scale `factor`: never less
// than 2 designed pixels, rounded up to whole pixels of the device painted on.
qreal width(double factor, const QPaintDevice *device);

// A band of `width` along the inside of `box`.
void paintBand(QPainter &painter, const QRectF &box, qreal width);

// A ring of `width` along the inside of the circle of `centre` and `radius`.
void paintRing(QPainter &painter, QPointF centre, qreal radius, qreal width);

} // namespace FocusMark
