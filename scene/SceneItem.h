#pragma once

#include <QRect>

class QImage;
class QPainter;
class QRegion;
class SceneOwner;

// A light-weight object: drawn by its container on the container's own surface, beneath the
// container's child widgets. It takes no focus and no mouse events.
class SceneItem {
public:
    explicit SceneItem(SceneOwner *owner) : owner_(owner) {}
    virtual ~SceneItem() = default;
    SceneItem(const SceneItem &) = delete;
    SceneItem &operator=(const SceneItem &) = delete;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // The device-independent pixels this item may touch when painted, padded for its pen.
    virtual QRect area() const = 0;
    // The same, as closely as the item knows them.
    virtual QRegion shownRegion() const;
    // Paints the item; `painted` is the part of the container being painted (the painter is
    // clipped to it already).
    virtual void paint(QPainter &painter, const QRegion &painted) const = 0;

    // Device pixels to a designed pixel where `painter` paints: the screen's ratio times the scale.
    static double deviceScale(const QPainter &painter);
    // Draws a picture made at deviceScale(painter) with its top-left corner at designed `at`, one
    // picture pixel to one device pixel, from the nearest whole device pixel.
    static void drawPicture(QPainter &painter, QPoint at, const QImage &picture);

protected:
    // Asks the container to repaint a region this item changed.
    void repaint(const QRegion &region);
    // Whether a change need not say what it touched: the container repaints where the item
    // stands anyway.
    bool repaintedWhereItStands();
    // Called by setters after the data changed: repaints where the item was and where it is.
    void changed(const QRect &before);
    // A setter of one coordinate: stores it and repaints, unless it is already so.
    void assign(float &field, float v);

private:
    SceneOwner *owner_;
    bool visible_ = true;
};
