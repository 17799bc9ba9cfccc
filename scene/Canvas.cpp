#include "Canvas.h"

#include "CoarseRegion.h"
#include "HeldRepaints.h"
#include "RectUnion.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace {
// How many times the pixels they changed the objects held back may have repainted.
constexpr double heldRegionSlack = 2.0;

// From about this height on, Qt's raster engine spreads a blend over its thread pool.
constexpr int tallRows = 64;

// The image a painter paints into and where a device pixel of a picture lands in it, when
// copying the picture's pixels straight into the image gives what drawing it opaque, one pixel
// to one, gives: Qt's raster engine on a plain image of 32-bit pixels, the painter unclipped
// but for the region being painted, and its transform a whole-pixel move and the picture's
// scale. A step repaints a hundred small rectangles, and drawImage under a clip of that many
// costs as much per rectangle as a few thousand pixels copied.
struct DirectTarget {
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect bounds;
    QPoint offset;
};

DirectTarget directTarget(QPainter &painter, const QImage &picture, qreal pixels) {
    if (pixels != std::floor(pixels) || picture.hasAlphaChannel() || picture.depth() != 32 ||
        painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto *image = static_cast<const QImage *>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
        format != QImage::Format_ARGB32)
        return {};
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != pixels || device.m22() != pixels ||
        device.dx() != std::floor(device.dx()) || device.dy() != std::floor(device.dy()))
        return {};
    // The engine paints into this very buffer, as it took it when the painting began.
    return {const_cast<uchar *>(image->constBits()), image->bytesPerLine(), image->rect(),
            QPoint(int(device.dx()), int(device.dy()))};
}

// Copies the device pixels of `picture` from `source` on to `at` in the target.
void copyInto(const DirectTarget &target, const QImage &picture, QRect source, QPoint at) {
    const QRect placed = QRect(at, source.size()) & target.bounds;
    source = QRect(source.topLeft() + (placed.topLeft() - at), placed.size()) & picture.rect();
    for (int row = 0; row < source.height(); ++row)
        std::memcpy(target.bits + (placed.y() + row) * target.bytesPerLine + placed.x() * 4,
                    picture.constScanLine(source.y() + row) + source.x() * 4,
                    std::size_t(source.width()) * 4);
}
} // namespace

Canvas::Canvas(QWidget *parent, QColor back) : QWidget(parent), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() {
    if (heldAsked_)
        HeldRepaints::forget(this);
}

int Canvas::indexOf(const SceneItem *item) const {
    const auto slot = slots_.find(item);
    assert(slot != slots_.end() && "the item is not in this container");
    return slot != slots_.end() ? slot->second.index : static_cast<int>(items_.size());
}

void Canvas::adopt(std::unique_ptr<SceneItem> item, std::size_t at) {
    const SceneItem &raw = *item;
    items_.insert(items_.begin() + std::ptrdiff_t(at), std::move(item));
    slots_.emplace(&raw, Slot{0});
    // Those behind it move back one place.
    for (std::size_t k = at; k < items_.size(); ++k)
        slots_[items_[k].get()].index = static_cast<int>(k);
    layerFront_ = layerFrontItem_ ? indexOf(layerFrontItem_) : static_cast<int>(items_.size());
    repaintItem(raw, raw.area());
}

void Canvas::keepInStaticLayer(const SceneItem *front) {
    layerFrontItem_ = front;
    layerFront_ = front ? indexOf(front) : static_cast<int>(items_.size());
    layerValid_ = false;
    update();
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
    if (clipped.isEmpty())
        return;
    if (HeldRepaints::active()) {
        keepUntilHoldEnds();
        heldAreas_.push_back(clipped);
        return;
    }
    update(clipped);
}

void Canvas::repaintItem(const SceneItem &item, const QRegion &region) {
    if (region.isEmpty())
        return;
    // One still being made is repainted as it is added.
    const auto found = slots_.find(&item);
    if (found == slots_.end())
        return;
    Slot &slot = found->second;
    if (inValidLayer(slot.index))
        layerValid_ = false;
    if (HeldRepaints::active()) {
        keepUntilHoldEnds();
        if (slot.held < 0) {
            slot.held = static_cast<int>(heldItems_.size());
            heldItems_.push_back({&item, region, false, &slot});
        } else {
            heldItems_[std::size_t(slot.held)].changedAgain = true;
        }
        return;
    }
    askRepaint(region);
}

bool Canvas::repaintsWhereItStands(const SceneItem &item) {
    if (!HeldRepaints::active())
        return false;
    const auto found = slots_.find(&item);
    if (found == slots_.end())
        return false;
    const Slot &slot = found->second;
    if (slot.held < 0 || inValidLayer(slot.index))
        return false;
    heldItems_[std::size_t(slot.held)].changedAgain = true;
    return true;
}

void Canvas::askRepaint(const QRegion &designed) {
    if (!scale_.isIdentity()) {
        std::vector<QRect> shown;
        shown.reserve(std::size_t(designed.rectCount()));
        for (const QRect &part : designed)
            shown.push_back(scale_.covering(part));
        update(rectUnion(shown).intersected(rect()));
    } else if (rect().contains(designed.boundingRect())) {
        update(designed);
    } else {
        update(designed.intersected(rect()));
    }
}

void Canvas::keepUntilHoldEnds() {
    if (heldAsked_)
        return;
    HeldRepaints::askAtEnd(this);
    heldAsked_ = true;
}

void Canvas::holdEnded() {
    // At scale 1 each object's regions are merged whole, as Qt would have merged them.
    std::vector<QRegion> regions;
    std::vector<QRect> shown;
    shown.swap(heldAreas_);
    for (const HeldItem &held : heldItems_) {
        const QRegion now =
            held.changedAgain && held.item->isVisible() ? held.item->shownRegion() : QRegion();
        for (const QRegion *region : {&held.first, &now}) {
            if (scale_.isIdentity()) {
                regions.push_back(*region);
            } else {
                for (const QRect &part : *region)
                    shown.push_back(scale_.covering(part));
            }
        }
    }
    for (const HeldItem &held : heldItems_)
        held.slot->held = -1;
    heldItems_.clear();
    heldAsked_ = false;
    for (const QRect &part : shown)
        regions.emplace_back(part);
    // Fewer, larger rectangles: each is painted, and flushed to the screen, with a cost of its
    // own, which outweighs painting a few more pixels.
    update(coarseRegion(regionUnion(regions), heldRegionSlack).intersected(rect()));
}

void Canvas::paintBackground(QPainter &painter, const QRect &clip) const {
    painter.fillRect(clip, back_);
}

void Canvas::paintStaticLayer(qreal ratio, qreal scale) {
    const int front = layerFront();
    // Only as big as what its objects may touch.
    QRect bounds;
    for (int k = front; k < static_cast<int>(items_.size()); ++k) {
        if (items_[k]->isVisible())
            bounds |= items_[k]->area();
    }
    // In designed units: at a scale the widget shows the designed area from the origin on.
    const QRect shown = scale_.isIdentity()
                            ? rect()
                            : QRect(QPoint(0, 0), (QSizeF(size()) / scale_.factor).toSize());
    layerBounds_ = bounds & shown;
    // At the resolution of the device, and of the scale the painter draws at, with its corner
    // on a whole device pixel, so that copying it maps one pixel to one pixel.
    const qreal pixels = ratio * scale;
    const QPoint corner(int(std::floor(layerBounds_.x() * pixels)),
                        int(std::floor(layerBounds_.y() * pixels)));
    const QPoint beyond(int(std::ceil((layerBounds_.right() + 1) * pixels)),
                        int(std::ceil((layerBounds_.bottom() + 1) * pixels)));
    const QSize size(beyond.x() - corner.x(), beyond.y() - corner.y());
    const bool opaque = backgroundInStaticLayer();
    if (layer_.size() != size)
        layer_ = QImage(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(ratio);
    layer_.fill(Qt::transparent);
    layerCorner_ = corner;
    if (!layerBounds_.isEmpty()) {
        QPainter painter(&layer_);
        painter.translate(-corner.x() / ratio, -corner.y() / ratio);
        painter.scale(scale, scale);
        // The picture's edge pixels reach a fraction of a designed pixel beyond the bounds: the
        // background covers them too, or they would keep the fill's black.
        if (opaque)
            paintBackground(painter, layerBounds_.adjusted(-1, -1, 1, 1));
        const QRegion whole(layerBounds_);
        for (int k = static_cast<int>(items_.size()) - 1; k >= front; --k) {
            if (items_[k]->isVisible())
                items_[k]->paint(painter, whole);
        }
    }
    layerScale_ = scale;
    layerValid_ = true;
    layerOverBackValid_ = false;
}

const QImage &Canvas::layerPicture() {
    if (backgroundInStaticLayer() || !backgroundIsBackColour())
        return layer_;
    if (!layerOverBackValid_) {
        // The same blend of the same pixels as over the background in the window, done once,
        // pixel for pixel: both pictures are read as plain pixels, without their ratio.
        const QImage pixels(layer_.constBits(), layer_.width(), layer_.height(),
                            layer_.bytesPerLine(), layer_.format());
        if (layerOverBack_.size() != pixels.size())
            layerOverBack_ = QImage(pixels.size(), QImage::Format_RGB32);
        layerOverBack_.setDevicePixelRatio(1);
        layerOverBack_.fill(back_);
        {
            QPainter painter(&layerOverBack_);
            painter.drawImage(QPoint(0, 0), pixels);
        }
        layerOverBack_.setDevicePixelRatio(layer_.devicePixelRatio());
        layerOverBackValid_ = true;
    }
    return layerOverBack_;
}

void Canvas::paintScene(QPainter &painter, const QRegion &clip, bool backPainted) {
    const int front = layerFront();
    const bool layered = front < static_cast<int>(items_.size());
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal scale = painter.worldTransform().m11();
    if (layered && (!layerValid_ || layer_.devicePixelRatio() != ratio || layerScale_ != scale))
        paintStaticLayer(ratio, scale);
    // What lies beneath the objects in front, rectangle by rectangle of the clip. Under a clip
    // of many rectangles Qt blends a tall one span by span on its worker threads, which costs
    // far more than it saves; as the only clip it is one plain copy. Narrowing the clip costs
    // too, so only tall rectangles get a clip of their own.
    const qreal pixels = ratio * scale;
    const QImage &picture = layered ? layerPicture() : layer_;
    // The layer over the back colour, on whole device pixels, covers what it is copied over
    // exactly, as a layer painted with its background does.
    const bool backInPicture =
        backgroundInStaticLayer() || (&picture == &layerOverBack_ && pixels == std::floor(pixels));
    const DirectTarget direct = layered && backInPicture && !backPainted
                                    ? directTarget(painter, picture, pixels)
                                    : DirectTarget{};
    bool narrowed = false;
    for (const QRect &part : clip) {
        // At a scale the back and the layer are painted already, in the widget's pixels.
        if (backPainted)
            continue;
        if (direct.bits && (part & layerBounds_) == part) {
            const int p = int(pixels);
            copyInto(direct, picture,
                     QRect(part.x() * p - layerCorner_.x(), part.y() * p - layerCorner_.y(),
                           part.width() * p, part.height() * p),
                     QPoint(part.x() * p, part.y() * p) + direct.offset);
            continue;
        }
        if (part.height() >= tallRows) {
            painter.setClipRect(part);
            narrowed = true;
        } else if (narrowed) {
            painter.setClipRegion(clip);
            narrowed = false;
        }
        const QRect covered = layered ? part & layerBounds_ : QRect();
        if (covered != part || !backInPicture)
            paintBackground(painter, part);
        if (!covered.isEmpty())
            painter.drawImage(QRectF(covered), picture,
                              QRectF(covered.x() * pixels - layerCorner_.x(),
                                     covered.y() * pixels - layerCorner_.y(),
                                     covered.width() * pixels, covered.height() * pixels));
    }
    // The objects in front of the layer, back to front; those that miss the clip would be
    // clipped away whole.
    if (!backPainted && (narrowed || !painter.hasClipping()))
        painter.setClipRegion(clip);
    for (int k = front - 1; k >= 0; --k) {
        const SceneItem &item = *items_[k];
        if (item.isVisible() && clip.intersects(item.area()))
            item.paint(painter, clip);
    }
}

void Canvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (scale_.isIdentity()) {
        paintScene(painter, event->region());
        return;
    }
    // At a scale the painter keeps the clip of the paint event, in this widget's pixels: what
    // lies beneath the objects is painted there, and the layer and the objects through the
    // scale over the designed area that covers it.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const bool layered = layerFront() < static_cast<int>(items_.size());
    if (layered &&
        (!layerValid_ || layer_.devicePixelRatio() != ratio || layerScale_ != scale_.factor))
        paintStaticLayer(ratio, scale_.factor);
    // The layer's first pixel lies on a whole device pixel of the widget: it is copied pixel
    // for pixel, without the scale.
    const QPointF layerAt = QPointF(scale_.origin) * ratio + QPointF(layerCorner_);
    const QImage &picture = layered ? layerPicture() : layer_;
    const bool backInPicture = backgroundInStaticLayer() || &picture == &layerOverBack_;
    const DirectTarget direct = layered && backInPicture && layerAt == layerAt.toPoint()
                                    ? directTarget(painter, picture, ratio)
                                    : DirectTarget{};
    std::vector<QRect> designed;
    designed.reserve(std::size_t(event->region().rectCount()));
    for (const QRect &part : event->region()) {
        if (direct.bits) {
            // Whole device pixels: the part is a rectangle of the picture, if it lies in it.
            const int r = int(ratio);
            const QRect device(part.x() * r, part.y() * r, part.width() * r, part.height() * r);
            const QRect source = device.translated(-layerAt.toPoint());
            if (picture.rect().contains(source)) {
                copyInto(direct, picture, source, device.topLeft() + direct.offset);
                designed.push_back(scale_.designedArea(part));
                continue;
            }
        }
        paintBackground(painter, part);
        if (layered) {
            const QRectF device(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                                part.height() * ratio);
            const QRectF source = device.translated(-layerAt) & QRectF(layer_.rect());
            if (!source.isEmpty())
                painter.drawImage(
                    QRectF(source.translated(layerAt).topLeft() / ratio, source.size() / ratio),
                    picture, source);
        }
        designed.push_back(scale_.designedArea(part));
    }
    painter.translate(scale_.origin);
    painter.scale(scale_.factor, scale_.factor);
    paintScene(painter, rectUnion(designed), true);
}
