#include "GraphCanvas.h"

#include "TouchWriting.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QResizeEvent>
#if QT_CONFIG(tabletevent)
#include <QTabletEvent>
#endif
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr QSize innerSize(725, 573);

std::uint32_t steadyMilliseconds() {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return std::uint32_t(clock.elapsed());
}
} // namespace

GraphCanvas::GraphCanvas(QWidget *parent)
    : Canvas(parent, Qt::white),
      touch_(new TouchWriting(
          [this](int press, int button, QPointF at) { deliver(press, button, at); },
          steadyMilliseconds, this)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(innerSize);
    matchResolution();
}

void GraphCanvas::matchResolution() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    const double factor = itemScale().factor;
    if (!surface_.isNull() && surface_.devicePixelRatio() == ratio && surface_.size() == pixels &&
        surfaceFactor_ == factor)
        return;
    surfaceFactor_ = factor;
    surface_ = QImage(pixels, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(Qt::white);
    ink_.paintOnto(surface_, factor);
    update();
}

void GraphCanvas::resizeEvent(QResizeEvent *event) {
    Canvas::resizeEvent(event);
    matchResolution();
}

GraphCanvas::~GraphCanvas() = default;

void GraphCanvas::setClock(std::function<std::uint32_t()> clock) {
    touch_->setClock(std::move(clock));
}

bool GraphCanvas::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
        // Shown on, or moved to, a screen of another scale: the surface takes the new
        // resolution. Widgets hear of a screen change only here, not in changeEvent.
        matchResolution();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return fingerEvent(static_cast<QTouchEvent *>(event));
#if QT_CONFIG(tabletevent)
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return stylusEvent(static_cast<QTabletEvent *>(event));
#endif
    default:
        break;
    }
    return Canvas::event(event);
}

void GraphCanvas::deliver(int press, int button, QPointF at) {
    const Qt::MouseButtons buttons = button == 2 ? Qt::RightButton : Qt::LeftButton;
    if (press > 0)
        emit mouseDown(buttons, Qt::NoModifier, at);
    else if (press < 0)
        emit mouseUp(buttons, Qt::NoModifier, at);
    else
        emit mouseMove(buttons, Qt::NoModifier, at);
}

bool GraphCanvas::fingerEvent(QTouchEvent *event) {
    if (event->type() == QEvent::TouchCancel) {
        touch_->cancel();
        touchPoint_ = -1;
        touchIgnored_ = false;
        return true;
    }
    if (event->type() == QEvent::TouchBegin) {
        const QEventPoint &first = event->points().front();
        // A tap on a pen choice or a value box is the control's: the platform then sends it
        // as a mouse click.
        if (childAt(first.position().toPoint())) {
            event->ignore();
            return false;
        }
        touchPoint_ = first.id();
        touchIgnored_ = false;
        touch_->begin(designed(first.position()));
        event->accept();
        return true;
    }
    // Only the first finger writes; once it has lifted, the others stay ignored until the last
    // of them lifts too.
    for (const QEventPoint &point : event->points()) {
        if (touchIgnored_ || point.id() != touchPoint_)
            continue;
        if (point.state() == QEventPoint::Released) {
            touch_->end(designed(point.position()));
            touchIgnored_ = true;
        } else if (point.state() == QEventPoint::Updated) {
            touch_->move(designed(point.position()));
        }
    }
    if (event->type() == QEvent::TouchEnd) {
        if (!touchIgnored_ && touch_->isActive())
            touch_->cancel();
        touchPoint_ = -1;
        touchIgnored_ = false;
    }
    event->accept();
    return true;
}

#if QT_CONFIG(tabletevent)
bool GraphCanvas::stylusEvent(QTabletEvent *event) {
    const QPointF at = designed(event->position());
    switch (event->type()) {
    case QEvent::TabletPress:
        if (event->button() != Qt::LeftButton)
            break;
        touch_->begin(at);
        event->accept();
        return true;
    case QEvent::TabletMove:
        // A stylus hovering moves the eraser's mark the way the mouse does.
        if (!touch_->isActive())
            break;
        touch_->move(at);
        event->accept();
        return true;
    case QEvent::TabletRelease:
        if (!touch_->isActive())
            break;
        touch_->end(at);
        event->accept();
        return true;
    default:
        break;
    }
    event->ignore();
    return false;
}
#endif

void GraphCanvas::clearSurface() {
    surface_.fill(Qt::white);
    ink_.clear();
    surfaceBlank_ = true;
    update();
}

SurfaceInk GraphCanvas::takeStrokes(std::size_t first) {
    const QRectF area = ink_.areaOf(first);
    SurfaceInk taken = ink_.takeStrokes(first);
    redrawSurface(ink_.empty() ? QRectF() : area);
    return taken;
}

void GraphCanvas::putStrokes(SurfaceInk strokes) {
    // Onto a blank surface the whole is drawn at once, in bands.
    const bool blank = ink_.empty();
    const std::size_t first = ink_.strokeCount();
    ink_.append(std::move(strokes));
    redrawSurface(blank ? QRectF() : ink_.areaOf(first));
}

void GraphCanvas::redrawSurface(const QRectF &area) {
    if (area.isNull()) {
        surface_.fill(Qt::white);
        ink_.paintOnto(surface_, surfaceFactor_);
        update();
    } else {
        ink_.paintOnto(surface_, surfaceFactor_, area);
        repaintArea(area.toAlignedRect());
    }
    surfaceBlank_ = ink_.empty();
}

void GraphCanvas::drawSurfaceLine(QPointF from, QPointF to, QColor color) {
    ink_.add({from, to, color, drawWidth_});
    {
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const double factor = itemScale().factor;
        if (factor != 1)
            painter.scale(factor, factor);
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

QPointF GraphCanvas::designed(QPointF shown) const {
    const double factor = itemScale().factor;
    return factor == 1 ? shown : shown / factor;
}

void GraphCanvas::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->button(), event->modifiers(), designed(event->position()));
}

void GraphCanvas::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMove(event->buttons(), event->modifiers(), designed(event->position()));
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent *event) {
    emit mouseUp(event->button(), event->modifiers(), designed(event->position()));
}

bool GraphCanvas::showsFocusMark() const {
    // Focus reached by the keyboard: a click to write shows no mark around the writing.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void GraphCanvas::focusInEvent(QFocusEvent *event) {
    Canvas::focusInEvent(event);
    // The mark lies on the graph box's border, around this area.
    parentWidget()->update();
}

void GraphCanvas::focusOutEvent(QFocusEvent *event) {
    Canvas::focusOutEvent(event);
    parentWidget()->update();
}
