#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

class QImage;
class QPainter;

// The writing on the graph area's surface as data, in designed pixels: every line in the order it
// was drawn, so that the surface can be drawn again, as sharp, at any scale. A stroke (lines each
// starting where the one before ended, in the same colour and width) is kept as well as the
// outline of its ink once the next stroke begins: drawing it again is then one fill.
class SurfaceInk {
public:
    struct Line {
        QPointF from, to;
        QColor color;
        int width;
    };

    void add(const Line &line);
    void clear();
    const std::vector<Line> &lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

    // Ends the stroke being drawn, so that the next line starts a stroke of its own even where
    // it would continue this one (a pen put down again where it was lifted).
    void endStroke();
    // The finished strokes, first drawn first.
    std::size_t strokeCount() const { return strokes_.size(); }
    // Takes the strokes from the `first` on off the writing (the stroke being drawn ends first)
    // and gives them back as writing of their own; `append` puts such writing back on top.
    // Outlines move with their strokes, so neither is worked out again.
    SurfaceInk takeStrokes(std::size_t first);
    void append(SurfaceInk &&on);
    // The area in designed pixels that the strokes from the `first` on cover.
    QRectF areaOf(std::size_t first) const;

    // Draws every line through `factor` onto a painter of the surface's own pixels; with an
    // `area` (designed pixels), only the strokes that reach into it.
    void paint(QPainter &painter, double factor, const QRectF &area = {}) const;
    // The same onto a whole surface (its device pixel ratio taken in), in bands side by side on
    // the processor's cores, for a board full of writing drawn again at a new scale. With an
    // `area` (designed pixels), only that area is drawn again: it is made white and the strokes
    // that reach into it are drawn over it, clipped to it.
    void paintOnto(QImage &surface, double factor, const QRectF &area = {}) const;

private:
    struct Stroke {
        std::size_t first, end; // lines_[first] to lines_[end - 1]
        QPainterPath ink;       // the outline of the stroke's ink
        QRectF area;            // what the outline covers
    };
    bool continuesStroke(const Line &line) const;
    // The strokes of `strokes` that reach into `area` (all of them for a null area).
    void paintStrokes(QPainter &painter, double factor, const std::vector<Stroke> &strokes,
                      const QRectF &area) const;
    void paintOpenStroke(QPainter &painter, double factor) const;

    std::vector<Line> lines_;
    std::vector<Stroke> strokes_;
    std::size_t openFirst_ = 0; // the first line of the stroke not yet closed
};
