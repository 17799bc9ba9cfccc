#pragma once

#include "DesignedBox.h"
#include "HeldRepaints.h"
#include "LessonScale.h"
#include "SceneItem.h"
#include "SceneOwner.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <vector>

// A container that draws its light-weight objects on its own surface, beneath its child widgets.
// The objects are kept front first: each lies in front of every object after it.
//
// The objects that never move can be kept in a static layer: painted once, with the background
// when nothing else lies beneath them, into a picture at the resolution painted at, and copied
// from there on each repaint; the objects in front of them are painted over it. The layer is
// painted again when one of its objects changes, and when the device pixel ratio or the scale
// the container is painted at changes.
class Canvas : public QWidget, public SceneOwner, public DesignedBox, private HeldRepaints::Keeper {
    Q_OBJECT
public:
    Canvas(QWidget *parent, QColor back);
    ~Canvas() override;

    // Adds an object behind every object added so far.
    template <class T, class... Args> T *add(Args &&...args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T *raw = item.get();
        adopt(std::move(item), items_.size());
        return raw;
    }

    // Adds an object directly behind `anchor`.
    template <class T, class... Args> T *addBehind(const SceneItem *anchor, Args &&...args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T *raw = item.get();
        adopt(std::move(item), std::size_t(indexOf(anchor)) + 1);
        return raw;
    }

    const std::vector<std::unique_ptr<SceneItem>> &items() const { return items_; }
    // Where `item` stands, front first; the item must be one of this container's.
    int indexOf(const SceneItem *item) const;
    QColor back() const { return back_; }

    // How the objects' designed coordinates map to this widget's pixels: scaled by the window's
    // scale, from `origin` (the window's margin in the window itself, none in a child canvas).
    const LessonScale &itemScale() const { return scale_; }
    void setItemScale(const LessonScale &scale);

    // Keeps `front` and every object behind it, now and added later, in the static layer. Only
    // objects that lie behind every object that moves belong there.
    void keepInStaticLayer(const SceneItem *front);

    // Asks for a repaint of one designed area of this container (clipped to it).
    void repaintArea(const QRect &area);
    void repaintItem(const SceneItem &item, const QRegion &region) override;
    bool repaintsWhereItStands(const SceneItem &item) override;

    // Paints the surface and the light-weight objects that touch `clip`, back to front. With
    // `backPainted`, what lies beneath the objects is painted already and the painter is clipped
    // as it should be, as at a scale, where `clip` is the designed area that covers it.
    void paintScene(QPainter &painter, const QRegion &clip, bool backPainted = false);

protected:
    // Paints the surface under `clip`: in this widget's own pixels when the lesson is scaled.
    virtual void paintBackground(QPainter &painter, const QRect &clip) const;
    // Whether the background is kept in the static layer too. It is not when something that
    // changes lies beneath the layer, such as a drawing surface.
    virtual bool backgroundInStaticLayer() const { return true; }
    // Whether the background paints nothing but the back colour just now. A layer kept apart
    // from its background is then copied from a picture of it over that colour, instead of
    // being blended over the background at every repaint.
    virtual bool backgroundIsBackColour() const { return true; }
    void paintEvent(QPaintEvent *event) override;

private:
    // Puts an object at `at` among the objects and repaints where it stands.
    void adopt(std::unique_ptr<SceneItem> item, std::size_t at);
    // The objects behind this index are in the static layer (none: the number of objects).
    int layerFront() const { return layerFront_; }
    // Whether `item` lies in a static layer that is painted and would have to be painted again.
    bool inValidLayer(int index) const {
        return layerValid_ && layerFrontItem_ && index >= layerFront_;
    }
    void paintStaticLayer(qreal ratio, qreal scale);
    // The picture to copy the layer from: the layer itself, or the layer over the back colour.
    const QImage &layerPicture();
    // Asks Qt to repaint these designed parts, in the pixels of this widget that cover them.
    void askRepaint(const QRegion &designed);
    // Has the end of the hold told, once.
    void keepUntilHoldEnds();
    // Asks Qt for the repaints kept while they were held, as one region.
    void holdEnded() override;

    QColor back_;
    LessonScale scale_;
    std::vector<std::unique_ptr<SceneItem>> items_;
    // Each object's place among them, and while repaints are held its place among the held
    // objects (-1: not among them): looked up at every change of every object, so by address.
    struct Slot {
        int index;
        int held = -1;
    };
    std::unordered_map<const SceneItem *, Slot> slots_;
    const SceneItem *layerFrontItem_ = nullptr;
    int layerFront_ = 0;
    QImage layer_;
    QImage layerOverBack_; // the layer over the back colour, when the layer lacks its background
    bool layerOverBackValid_ = false;
    QRect layerBounds_;  // what the layer covers, in this container's pixels
    QPoint layerCorner_; // the device pixel of the container where the layer's corner lies
    qreal layerScale_ = 0;
    bool layerValid_ = false;
    // While repaints are held: each object that changed, with the first region it asked for,
    // which holds where it stood as the hold began; the region where it stands as the hold ends
    // is repainted too, and nothing between, which was never painted; and the areas asked for
    // besides, in this widget's pixels.
    // An object that changed only once is repainted where its one region says.
    struct HeldItem {
        const SceneItem *item;
        QRegion first;
        bool changedAgain = false;
        Slot *slot;
    };
    std::vector<HeldItem> heldItems_;
    std::vector<QRect> heldAreas_;
    bool heldAsked_ = false;
};
