#pragma once

#include "SceneItem.h"

#include <QColor>
#include <QList>
#include <QRegion>

// A straight line between two single-precision end points, in its container's pixels.
class SceneLine : public SceneItem {
public:
    enum class Style { Solid, Dashed };

    SceneLine(SceneOwner *owner, QColor color, int borderWidth, Style style = Style::Solid);

    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    int borderWidth() const { return borderWidth_; }
    QColor color() const { return color_; }
    Style style() const { return style_; }
    // The width it is drawn with: the designed width times the widening, rounded up.
    int drawnWidth() const;
    const QList<qreal> &dashes() const { return dashes_; }

    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    // Sets X1, Y1, X2 and Y2 at once: the same line as the four setters in turn, with one
    // repaint of where it was and where it is, instead of one for each in-between line.
    void setEnds(float x1, float y1, float x2, float y2);
    void setBorderWidth(int width);
    // The look a display scheme gives it: its colour, how much wider than its designed width it
    // is drawn, and a dash pattern in multiples of that width (empty: its own style).
    void setLook(QColor color, double widening, const QList<qreal> &dashes);

    // Copies end points, colour, width and style of `other` (the visibility stays as it is).
    void copyLookAndPlace(const SceneLine &other);

    QRect area() const override;
    QRegion shownRegion() const override { return band(); }
    // The pixels the line may touch as a band of small boxes along it, much smaller than its
    // bounding box when it slants: what a change repaints.
    QRegion band() const;
    void paint(QPainter &painter, const QRegion &painted) const override;

private:
    QRegion buildBand() const;

    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_;
    int borderWidth_;
    Style style_;
    double widening_ = 1;
    QList<qreal> dashes_;
    mutable QRegion band_;
    mutable bool bandValid_ = false;
};
