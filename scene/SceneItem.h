#pragma once

#include <QRect>

class QImage;
class QPainter;
class Canvas;

// A light-weight object: drawn by its container on the container's own surface, beneath the
// container's child widgets. It takes no focus and no mouse events.
class SceneItem {
public:
    explicit SceneItem(Canvas *owner) : owner_(owner) {}
    virtual ~SceneItem() = default;
    SceneItem(const SceneItem &) = delete;
    SceneItem &operator=(const SceneItem &) = delete;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    Canvas *owner() const { return owner_; }

    // The device-independent pixels this item may touch when painted, padded for its pen.
    virtual QRect area() const = 0;
    virtual void paint(QPainter &painter) const = 0;

    // Device pixels to a designed pixel where `painter` paints: the screen's ratio times the scale.
    static double deviceScale(const QPainter &painter);
    // Draws a picture made at deviceScale(painter) with its top-left corner at designed `at`, one
    // picture pixel to one device pixel, from the nearest whole device pixel.
    static void drawPicture(QPainter &painter, QPoint at, const QImage &picture);

protected:
    // Called by setters after the data changed: repaints where the item was and where it is.
    void changed(const QRect &before);
    // A setter of one coordinate: stores it and repaints, unless it is already so.
    void assign(float &field, float v);

private:
    Canvas *owner_;
    bool visible_ = true;
};
