#include "GraphCanvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr QSize innerSize(725, 573);

} // namespace

GraphCanvas::GraphCanvas(QWidget *parent) : Canvas(parent, Qt::white) {
    setMouseTracking(true);
    resize(innerSize);
    matchDevicePixelRatio();
}

void GraphCanvas::matchDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (!surface_.isNull() && surface_.devicePixelRatio() == ratio)
        return;
    QImage fresh(QSize(std::ceil(innerSize.width() * ratio), std::ceil(innerSize.height() * ratio)),
                 QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::white);
    if (!surface_.isNull()) {
        QPainter painter(&fresh);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(QPoint(0, 0), innerSize), surface_);
    }
    surface_ = std::move(fresh);
    update();
}

bool GraphCanvas::event(QEvent *event) {
    // Shown on, or moved to, a screen of another scale: the surface takes the new resolution.
    // Widgets hear of a screen change only here, not in changeEvent.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        matchDevicePixelRatio();
    return Canvas::event(event);
}

void GraphCanvas::clearSurface() {
    surface_.fill(Qt::white);
    surfaceBlank_ = true;
    update();
}

void GraphCanvas::drawSurfaceLine(QPointF from, QPointF to, QColor color) {
    {
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(color, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    surfaceBlank_ = false;
    const int pad = drawWidth_ / 2 + 2;
    const QRect touched =
        QRectF(from, to).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    repaintArea(touched);
}

void GraphCanvas::paintBackground(QPainter &painter, const QRect &clip) const {
    // Nothing drawn yet: white paint gives the same pixels as copying the white surface.
    if (surfaceBlank_) {
        painter.fillRect(clip, Qt::white);
        return;
    }
    // Device pixels of the surface one to one onto the device pixels of the clip.
    const qreal ratio = surface_.devicePixelRatio();
    const QRectF source(clip.x() * ratio, clip.y() * ratio, clip.width() * ratio,
                        clip.height() * ratio);
    painter.drawImage(QRectF(clip), surface_, source);
}

void GraphCanvas::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->button(), event->modifiers(), event->position());
}

void GraphCanvas::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMove(event->buttons(), event->modifiers(), event->position());
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent *event) {
    emit mouseUp(event->button(), event->modifiers(), event->position());
}
