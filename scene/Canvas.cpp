#include "Canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
// From about this height on, Qt's raster engine spreads a fill over its thread pool.
constexpr int tallRows = 64;
} // namespace

Canvas::Canvas(QWidget *parent, QColor back) : QWidget(parent), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Canvas::indexOf(const SceneItem *item) const {
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (items_[k].get() == item)
            return static_cast<int>(k);
    }
    return static_cast<int>(items_.size()) - 1;
}

void Canvas::setItemScale(const LessonScale &scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

void Canvas::repaintArea(const QRect &area) {
    const QRect shown = scale_.isIdentity() ? area : scale_.covering(area);
    const QRect clipped = shown.intersected(rect());
    if (!clipped.isEmpty())
        update(clipped);
}

void Canvas::repaintRegion(const QRegion &region) {
    if (region.isEmpty())
        return;
    if (!scale_.isIdentity()) {
        QRegion shown;
        for (const QRect &part : region)
            shown += scale_.covering(part);
        update(shown.intersected(rect()));
        return;
    }
    if (rect().contains(region.boundingRect())) {
        update(region);
        return;
    }
    update(region.intersected(rect()));
}

void Canvas::paintBackground(QPainter &painter, const QRect &clip) const {
    painter.fillRect(clip, back_);
}

void Canvas::paintScene(QPainter &painter, const QRegion &clip) const {
    // The painter is clipped to the region already; leaving out the objects that miss it spares
    // drawing what would be clipped away, such as the text of a label beside a slanting line.
    // Against the whole region Qt fills a tall rect span by span and hands it to its worker
    // threads, which costs more than it saves; as the only clip it is one plain fill.
    bool clipChanged = false;
    for (const QRect &part : clip) {
        if (part.height() >= tallRows) {
            painter.setClipRect(part);
            clipChanged = true;
        } else if (clipChanged) {
            painter.setClipRegion(clip);
            clipChanged = false;
        }
        paintBackground(painter, part);
    }
    // Objects see the region as the painter's clip, so they can tell what is to be painted.
    if (clipChanged || !painter.hasClipping())
        painter.setClipRegion(clip);
    paintItems(painter, clip);
}

void Canvas::paintItems(QPainter &painter, const QRegion &clip) const {
    paintClip_ = clip;
    painting_ = true;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const SceneItem &item = **it;
        if (item.isVisible() && clip.intersects(item.area()))
            item.paint(painter);
    }
    painting_ = false;
}

void Canvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (scale_.isIdentity()) {
        paintScene(painter, event->region());
        return;
    }
    // The painter keeps the clip of the paint event, in this widget's pixels; the objects are
    // painted at the scale, and are left out where they miss the designed area repainted.
    QRegion designed;
    for (const QRect &part : event->region()) {
        paintBackground(painter, part);
        designed += scale_.designedArea(part);
    }
    painter.translate(scale_.origin);
    painter.scale(scale_.factor, scale_.factor);
    paintItems(painter, designed);
}
