#pragma once

#include "SceneItem.h"

#include "KeptPictures.h"

#include <QColor>

#include <optional>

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
    // The box drawn: the designed one rounded to whole designed pixels.
    QRectF drawnBox() const;
    // The circle as Qt draws it through `painter`'s transform.
    void drawCircle(QPainter &painter) const;
    mutable KeptPictures pictures_;

    Kind kind_;
    float left_, top_, width_, height_;
    std::optional<QColor> outline_;
    std::optional<QColor> fill_;
};
