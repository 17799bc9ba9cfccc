#pragma once

#include "LessonScale.h"
#include "SceneItem.h"

#include <QColor>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <vector>

// A container that draws its light-weight objects on its own surface, beneath its child widgets.
// The objects are kept front first: each lies in front of every object after it.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QWidget *parent, QColor back);

    // Adds an object behind every object added so far.
    template <class T, class... Args> T *add(Args &&...args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T *raw = item.get();
        items_.push_back(std::move(item));
        repaintArea(raw->area());
        return raw;
    }

    // Adds an object directly behind `anchor`.
    template <class T, class... Args> T *addBehind(const SceneItem *anchor, Args &&...args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T *raw = item.get();
        items_.insert(items_.begin() + indexOf(anchor) + 1, std::move(item));
        repaintArea(raw->area());
        return raw;
    }

    const std::vector<std::unique_ptr<SceneItem>> &items() const { return items_; }
    int indexOf(const SceneItem *item) const;
    QColor back() const { return back_; }

    // How the objects' designed coordinates map to this widget's pixels: scaled by the window's
    // scale, from `origin` (the window's margin in the window itself, none in a child canvas).
    const LessonScale &itemScale() const { return scale_; }
    void setItemScale(const LessonScale &scale);

    // Asks for a repaint of one designed area of this container (clipped to it).
    void repaintArea(const QRect &area);
    // The same for an area of several rectangles, such as the band along a slanting line.
    void repaintRegion(const QRegion &region);

    // Paints the surface and the light-weight objects that touch `clip`, back to front.
    void paintScene(QPainter &painter, const QRegion &clip) const;
    // While paintScene paints the objects: what it paints; null at any other time.
    const QRegion *paintClip() const { return painting_ ? &paintClip_ : nullptr; }

protected:
    // Paints the surface under `clip`, in this widget's own pixels.
    virtual void paintBackground(QPainter &painter, const QRect &clip) const;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor back_;
    LessonScale scale_;
    std::vector<std::unique_ptr<SceneItem>> items_;
    void paintItems(QPainter &painter, const QRegion &clip) const;

    mutable QRegion paintClip_;
    mutable bool painting_ = false;
};
