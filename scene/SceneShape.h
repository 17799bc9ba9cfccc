#pragma once

#include "SceneItem.h"

#include <QColor>
#include <QImage>

#include <optional>
#include <vector>

// A rectangle or circle in a box. A circle is the largest circle centred in the box.
class SceneShape : public SceneItem {
public:
    enum class Kind { Rectangle, Circle };

    // An empty colour means no outline or no fill.
    SceneShape(SceneOwner *owner, Kind kind, float left, float top, float width, float height,
               std::optional<QColor> outline, std::optional<QColor> fill);

    Kind kind() const { return kind_; }
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    std::optional<QColor> outline() const { return outline_; }
    std::optional<QColor> fill() const { return fill_; }

    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);

    QRect area() const override;
    void paint(QPainter &painter, const QRegion &painted) const override;

private:
    // The circle as Qt draws it through `painter`'s transform.
    void drawCircle(QPainter &painter) const;
    // Draws the circle from a picture of it at the device pixels `painter` paints; false where
    // the painter would not copy that picture pixel for pixel.
    bool drawCircleFromPicture(QPainter &painter) const;

    // A circle drawn once at a scale and a place within a device pixel: the pixels it sets are
    // its own colours in full, the rest are clear, so copying it gives what drawing it gives.
    struct Picture {
        qreal scaleX, scaleY;
        QPointF within; // where the circle's box starts in the picture's first device pixel
        QSizeF size;
        QColor outline, fill;
        QImage pixels;
    };
    mutable std::vector<Picture> pictures_;

    Kind kind_;
    float left_, top_, width_, height_;
    std::optional<QColor> outline_;
    std::optional<QColor> fill_;
};
