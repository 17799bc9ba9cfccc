#include "KeptPictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// Pictures kept of one object: a change of look or scale draws it anew, and the old ones stay
// until they are the oldest of more.
constexpr std::size_t picturesKept = 4;
// A bigger picture costs more to make and to keep than drawing it again saves.
constexpr qint64 largestPicture = 256 * 256;
} // namespace

void KeptPictures::addColour(Look &look, const QColor &colour) {
    look.push_back(colour.isValid() ? double(colour.rgba()) : -1.0);
}

bool KeptPictures::paint(QPainter &painter, const QRectF &around, const Look &look,
                         const std::function<void(QPainter &)> &draw) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QTransform device = painter.deviceTransform();
    const auto opaque = [](const QColor &c) { return c.alpha() == 255; };
    if ((ratio != 1 && ratio != 2) || device.type() > QTransform::TxScale ||
        device.m11() != std::floor(device.m11()) || device.m22() != std::floor(device.m22()) ||
        painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        (painter.pen().style() != Qt::NoPen &&
         (painter.pen().brush().style() != Qt::SolidPattern || !opaque(painter.pen().color()))) ||
        (painter.brush().style() != Qt::NoBrush &&
         (painter.brush().style() != Qt::SolidPattern || !opaque(painter.brush().color()))))
        return false;
    const QRectF shown = device.mapRect(around);
    const QPoint corner(int(std::floor(shown.left())), int(std::floor(shown.top())));
    const QSize size(int(std::ceil(shown.right())) - corner.x(),
                     int(std::ceil(shown.bottom())) - corner.y());
    if (size.isEmpty() || qint64(size.width()) * size.height() > largestPicture)
        return false;
    // Moved by whole device pixels, the drawing sets the same pixels moved as much.
    const QPointF within = shown.topLeft() - QPointF(corner);
    auto kept = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture &p) {
        return p.scaleX == device.m11() && p.scaleY == device.m22() && p.within == within &&
               p.look == look;
    });
    if (kept == pictures_.end()) {
        const bool seen = lastDrawn_.scaleX == device.m11() && lastDrawn_.scaleY == device.m22() &&
                          lastDrawn_.within == within && lastDrawn_.look == look;
        if (!seen) {
            lastDrawn_ = {device.m11(), device.m22(), within, look, {}};
            return false;
        }
        if (pictures_.size() == picturesKept)
            pictures_.erase(pictures_.begin());
        QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        {
            QPainter picture(&pixels);
            picture.setTransform(device * QTransform::fromTranslate(-corner.x(), -corner.y()));
            picture.setPen(painter.pen());
            picture.setBrush(painter.brush());
            draw(picture);
        }
        pictures_.push_back({device.m11(), device.m22(), within, look, std::move(pixels)});
        kept = std::prev(pictures_.end());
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
