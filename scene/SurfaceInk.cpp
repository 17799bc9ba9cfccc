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
#include <iterator>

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
        endStroke();
    lines_.push_back(line);
}

void SurfaceInk::clear() {
    lines_.clear();
    strokes_.clear();
    openFirst_ = 0;
}

void SurfaceInk::endStroke() {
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
    QPainterPath ink = stroker.createStroke(path).simplified();
    const QRectF area = ink.boundingRect();
    strokes_.push_back({openFirst_, lines_.size(), std::move(ink), area});
    openFirst_ = lines_.size();
}

SurfaceInk SurfaceInk::takeStrokes(std::size_t first) {
    endStroke();
    SurfaceInk taken;
    if (first >= strokes_.size())
        return taken;
    if (first == 0) {
        std::swap(taken, *this);
        return taken;
    }
    const std::size_t firstLine = strokes_[first].first;
    taken.lines_.assign(lines_.begin() + std::ptrdiff_t(firstLine), lines_.end());
    for (auto stroke = strokes_.begin() + std::ptrdiff_t(first); stroke != strokes_.end();
         ++stroke) {
        stroke->first -= firstLine;
        stroke->end -= firstLine;
        taken.strokes_.push_back(std::move(*stroke));
    }
    taken.openFirst_ = taken.lines_.size();
    lines_.resize(firstLine);
    strokes_.resize(first);
    openFirst_ = firstLine;
    return taken;
}

void SurfaceInk::append(SurfaceInk &&on) {
    endStroke();
    on.endStroke();
    if (lines_.empty()) {
        std::swap(*this, on);
        on.clear();
        return;
    }
    const std::size_t offset = lines_.size();
    lines_.insert(lines_.end(), on.lines_.begin(), on.lines_.end());
    for (Stroke &stroke : on.strokes_) {
        stroke.first += offset;
        stroke.end += offset;
        strokes_.push_back(std::move(stroke));
    }
    openFirst_ = lines_.size();
    on.clear();
}

QRectF SurfaceInk::areaOf(std::size_t first) const {
    QRectF area;
    for (std::size_t k = first; k < strokes_.size(); ++k)
        area |= strokes_[k].area;
    if (lines_.size() > openFirst_) {
        const Line &style = lines_[openFirst_];
        const QRectF open = pointsOf(lines_, openFirst_, lines_.size(), 1).boundingRect();
        const double half = style.width / 2.0;
        area |= open.adjusted(-half, -half, half, half);
    }
    // Antialiasing reaches a pixel beyond the outline.
    return area.isEmpty() ? area : area.adjusted(-2, -2, 2, 2);
}

void SurfaceInk::paint(QPainter &painter, double factor, const QRectF &area) const {
    paintStrokes(painter, factor, strokes_, area);
    paintOpenStroke(painter, factor);
}

void SurfaceInk::paintStrokes(QPainter &painter, double factor, const std::vector<Stroke> &strokes,
                              const QRectF &area) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QTransform base = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(factor, factor) * base);
    const bool all = area.isNull();
    for (const Stroke &stroke : strokes) {
        if (!all && !stroke.area.intersects(area))
            continue;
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

void SurfaceInk::paintOnto(QImage &surface, double factor, const QRectF &area) const {
    const bool all = area.isNull();
    if (all && lines_.empty())
        return;
    const double device = factor * surface.devicePixelRatio();
    // The device pixels drawn again: whole pixels, so that what lies outside stays untouched.
    const QRect pixels = all ? surface.rect()
                             : QRectF(area.topLeft() * device, area.bottomRight() * device)
                                   .toAlignedRect()
                                   .intersected(surface.rect());
    if (pixels.isEmpty())
        return;
    const qsizetype stride = surface.bytesPerLine();
    uchar *bits = surface.bits();
    const QImage::Format format = surface.format();
    // The designed area a band's rows cover, a device pixel more all round: a stroke outside it
    // touches none of the band's pixels, so the band neither copies nor paints it.
    auto reachOf = [&](int top, int height) {
        const QRectF rows(-1 / device, (top - 1) / device, (surface.width() + 2) / device,
                          (height + 2) / device);
        return all ? rows : rows.intersected(area);
    };
    auto paintBand = [&, this](int top, int height, const std::vector<Stroke> &strokes) {
        // A band is a view of the surface's own rows: nothing is copied.
        QImage band(bits + top * stride, surface.width(), height, stride, format);
        QPainter painter(&band);
        painter.translate(0, -top);
        if (!all) {
            painter.setClipRect(pixels);
            painter.fillRect(pixels, Qt::white);
        }
        const QRectF reach = reachOf(top, height);
        if (!reach.isEmpty())
            paintStrokes(painter, device, strokes, reach);
        paintOpenStroke(painter, device);
    };
    const int rows = pixels.height();
#if QT_CONFIG(thread)
    // Bands of fewer rows cost more in setting up than they save.
    constexpr int fewestRowsPerBand = 128;
    static QThreadPool pool;
    const int bands = std::clamp(rows / fewestRowsPerBand, 1, std::min(pool.maxThreadCount(), 8));
    if (bands > 1) {
        // A path keeps a cache that painting it fills in: each other band paints outlines of its
        // own, so that no two threads fill the same path's cache at once. Only the strokes that
        // reach into the band are copied.
        const int first = pixels.top();
        std::vector<std::vector<Stroke>> owned(std::size_t(bands - 1));
        for (int k = 1; k < bands; ++k) {
            const int top = first + rows * k / bands, bottom = first + rows * (k + 1) / bands;
            const QRectF reach = reachOf(top, bottom - top);
            std::vector<Stroke> &strokes = owned[std::size_t(k - 1)];
            if (!reach.isEmpty())
                std::copy_if(
                    strokes_.begin(), strokes_.end(), std::back_inserter(strokes),
                    [&reach](const Stroke &stroke) { return stroke.area.intersects(reach); });
            for (Stroke &stroke : strokes)
                if (stroke.ink.elementCount() > 0) {
                    const QPainterPath::Element at = stroke.ink.elementAt(0);
                    stroke.ink.setElementPositionAt(0, at.x, at.y);
                }
            pool.start(
                [&paintBand, &strokes, top, bottom] { paintBand(top, bottom - top, strokes); });
        }
        paintBand(first, rows / bands, strokes_);
        pool.waitForDone();
        return;
    }
#endif
    paintBand(pixels.top(), rows, strokes_);
}
