#include "SurfaceInk.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#if QT_CONFIG(thread)
// A build without threads (the browser's) paints the writing in one band.
#include <QThreadPool>
#endif

#include <algorithm>

namespace {

QPolygonF pointsOf(const std::vector<SurfaceInk::Line> &lines, std::size_t first, std::size_t end,
                   double factor) {
    QPolygonF points;
    points.reserve(qsizetype(end - first + 1));
    points << lines[first].from * factor;
    for (std::size_t k = first; k < end; ++k)
        points << lines[k].to * factor;
    return points;
}

} // namespace

bool SurfaceInk::continuesStroke(const Line &line) const {
    if (lines_.size() == openFirst_)
        return true;
    const Line &last = lines_.back();
    return line.from == last.to && line.color == last.color && line.width == last.width;
}

void SurfaceInk::add(const Line &line) {
    if (!continuesStroke(line))
        closeStroke();
    lines_.push_back(line);
}

void SurfaceInk::clear() {
    lines_.clear();
    strokes_.clear();
    openFirst_ = 0;
}

void SurfaceInk::closeStroke() {
    if (lines_.size() == openFirst_)
        return;
    const Line &style = lines_[openFirst_];
    QPainterPath path;
    path.addPolygon(pointsOf(lines_, openFirst_, lines_.size(), 1));
    QPainterPathStroker stroker;
    stroker.setWidth(style.width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Without its overlaps the outline fills in a fraction of the time of stroking the lines.
    strokes_.push_back({openFirst_, lines_.size(), stroker.createStroke(path).simplified()});
    openFirst_ = lines_.size();
}

void SurfaceInk::paint(QPainter &painter, double factor) const {
    paintStrokes(painter, factor, strokes_);
    paintOpenStroke(painter, factor);
}

void SurfaceInk::paintStrokes(QPainter &painter, double factor,
                              const std::vector<Stroke> &strokes) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QTransform base = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(factor, factor) * base);
    for (const Stroke &stroke : strokes) {
        painter.setBrush(lines_[stroke.first].color);
        painter.drawPath(stroke.ink);
    }
    painter.setWorldTransform(base);
}

void SurfaceInk::paintOpenStroke(QPainter &painter, double factor) const {
    if (lines_.size() == openFirst_)
        return;
    const Line &style = lines_[openFirst_];
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(style.color, style.width * factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(pointsOf(lines_, openFirst_, lines_.size(), factor));
}

void SurfaceInk::paintOnto(QImage &surface, double factor) const {
    if (lines_.empty())
        return;
    const double device = factor * surface.devicePixelRatio();
    const int rows = surface.height();
    const qsizetype stride = surface.bytesPerLine();
    uchar *bits = surface.bits();
    const QImage::Format format = surface.format();
    auto paintBand = [&, this](int top, int height, const std::vector<Stroke> &strokes) {
        // A band is a view of the surface's own rows: nothing is copied.
        QImage band(bits + top * stride, surface.width(), height, stride, format);
        QPainter painter(&band);
        painter.translate(0, -top);
        paintStrokes(painter, device, strokes);
        paintOpenStroke(painter, device);
    };
#if QT_CONFIG(thread)
    // Bands of fewer rows cost more in setting up than they save.
    constexpr int fewestRowsPerBand = 128;
    static QThreadPool pool;
    const int bands = std::clamp(rows / fewestRowsPerBand, 1, std::min(pool.maxThreadCount(), 8));
    if (bands > 1) {
        // A path keeps a cache that painting it fills in: each other band paints outlines of its
        // own, so that no two threads fill the same path's cache at once.
        std::vector<std::vector<Stroke>> owned(std::size_t(bands - 1), strokes_);
        for (std::vector<Stroke> &strokes : owned)
            for (Stroke &stroke : strokes)
                if (stroke.ink.elementCount() > 0) {
                    const QPainterPath::Element first = stroke.ink.elementAt(0);
                    stroke.ink.setElementPositionAt(0, first.x, first.y);
                }
        for (int k = 1; k < bands; ++k) {
            const int top = rows * k / bands, bottom = rows * (k + 1) / bands;
            const std::vector<Stroke> &strokes = owned[std::size_t(k - 1)];
            pool.start(
                [&paintBand, &strokes, top, bottom] { paintBand(top, bottom - top, strokes); });
        }
        paintBand(0, rows / bands, strokes_);
        pool.waitForDone();
        return;
    }
#endif
    paintBand(0, rows, strokes_);
}
