#include "SceneItem.h"

#include "SceneOwner.h"

#include <QRegion>

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

void SceneItem::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    repaint(area());
}

void SceneItem::repaint(const QRegion &region) {
    owner_->repaintItem(*this, region);
}

QRegion SceneItem::shownRegion() const {
    return QRegion(area());
}

bool SceneItem::repaintedWhereItStands() {
    return owner_->repaintsWhereItStands(*this);
}

void SceneItem::changed(const QRect &before) {
    if (!visible_)
        return;
    const QRect after = area();
    if (after == before) {
        repaint(after);
        return;
    }
    repaint(QRegion(before).united(after));
}

void SceneItem::assign(float &field, float v) {
    if (field == v)
        return;
    // Held, an object changed again is repainted where it stands at the end, whatever it
    // touched between: its region would be worked out for nothing.
    if (!visible_ || repaintedWhereItStands()) {
        field = v;
        return;
    }
    const QRect before = area();
    field = v;
    changed(before);
}

double SceneItem::deviceScale(const QPainter &painter) {
    return painter.device()->devicePixelRatioF() * painter.worldTransform().m11();
}

void SceneItem::drawPicture(QPainter &painter, QPoint at, const QImage &picture) {
    const QTransform kept = painter.worldTransform();
    if (kept.type() <= QTransform::TxTranslate) {
        painter.drawImage(at, picture);
        return;
    }
    // Drawn through the scale, the picture would be resampled from a fraction of a pixel.
    const qreal device = painter.device()->devicePixelRatioF();
    const QPointF shown = kept.map(QPointF(at));
    const QPointF corner(std::round(shown.x() * device) / device,
                         std::round(shown.y() * device) / device);
    painter.setWorldTransform(QTransform());
    painter.drawImage(QRectF(corner, QSizeF(picture.width() / device, picture.height() / device)),
                      picture, QRectF(picture.rect()));
    painter.setWorldTransform(kept);
}
