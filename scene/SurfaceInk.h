#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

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

    // Draws every line through `factor` onto a painter of the surface's own pixels.
    void paint(QPainter &painter, double factor) const;
    // The same onto a whole surface (its device pixel ratio taken in), in bands side by side on
    // the processor's cores, for a board full of writing drawn again at a new scale.
    void paintOnto(QImage &surface, double factor) const;

private:
    struct Stroke {
        std::size_t first, end; // lines_[first] to lines_[end - 1]
        QPainterPath ink;       // the outline of the stroke's ink
    };
    bool continuesStroke(const Line &line) const;
    void closeStroke();
    void paintStrokes(QPainter &painter, double factor, const std::vector<Stroke> &strokes) const;
    void paintOpenStroke(QPainter &painter, double factor) const;

    std::vector<Line> lines_;
    std::vector<Stroke> strokes_;
    std::size_t openFirst_ = 0; // the first line of the stroke not yet closed
};
