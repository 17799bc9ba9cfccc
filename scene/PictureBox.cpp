#include "PictureBox.h"

#include "DesignedLayout.h"
#include "FocusMark.h"
#include "GraphCanvas.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>
#include <utility>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent), canvas_(new GraphCanvas(this)) {
    setFrameStyle(QFrame::NoFrame);
    canvas_->move(2, 2);
}

void PictureBox::drawBorder(QPainter &painter) const {
    // The 2-px border is drawn through the lesson's scale, from the designed box.
    const QSizeF stretch = DesignedLayout::stretch(this);
    painter.save();
    painter.scale(stretch.width(), stretch.height());
    qDrawWinPanel(&painter, QRect(QPoint(0, 0), DesignedLayout::geometry(this).size()), palette(),
                  true);
    painter.restore();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Copying the border's pictures sets the pixels drawing it sets: its lines are drawn
    // without antialiasing in opaque colours, and each lands on whole device pixels of the
    // pictures as of the window at a ratio of 1 or 2.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPalette &colours = palette();
    const bool opaque =
        colours.dark().color().alpha() == 255 && colours.light().color().alpha() == 255 &&
        colours.midlight().color().alpha() == 255 && colours.shadow().color().alpha() == 255;
    const QSizeF stretch = DesignedLayout::stretch(this);
    const BorderLook look{size() * ratio, ratio, stretch, colours.cacheKey()};
    if ((ratio != 1 && ratio != 2) || !opaque ||
        (look != sidesLook_ && std::exchange(lastDrawn_, look) != look)) {
        drawBorder(painter);
    } else {
        if (look != sidesLook_) {
            // 2 designed pixels at the device's, and one more for the rounding.
            const int across = int(std::ceil(2 * stretch.width() * ratio)) + 1;
            const int down = int(std::ceil(2 * stretch.height() * ratio)) + 1;
            const QSize pixels = look.pixels;
            const std::array<QRect, 4> sides{
                QRect(0, 0, pixels.width(), down),
                QRect(0, pixels.height() - down, pixels.width(), down),
                QRect(0, down, across, pixels.height() - 2 * down),
                QRect(pixels.width() - across, down, across, pixels.height() - 2 * down)};
            // Drawn whole and cut: a side drawn on its own would clip the lines that cross
            // its ends, which moves their end pixels.
            QImage whole(look.pixels, QImage::Format_ARGB32_Premultiplied);
            whole.setDevicePixelRatio(ratio);
            whole.fill(Qt::transparent);
            {
                // At the ratio of the window, as Qt's drawing of the panel depends on it.
                QPainter picture(&whole);
                drawBorder(picture);
            }
            for (std::size_t k = 0; k < sides.size(); ++k) {
                sides_[k] = whole.copy(sides[k]);
                sidesAt_[k] = sides[k].topLeft();
            }
            sidesLook_ = look;
        }
        for (std::size_t k = 0; k < sides_.size(); ++k) {
            QImage &side = sides_[k];
            side.setDevicePixelRatio(ratio);
            painter.drawImage(QPointF(sidesAt_[k]) / ratio, side);
        }
    }
    // The graph area's focus mark covers the border round it, between the window's green and
    // the white area, and hides nothing drawn in the area.
    if (canvas_->showsFocusMark()) {
        FocusMark::paintBand(painter, QRectF(rect()),
                             FocusMark::width(DesignedLayout::stretch(this).width(), this));
    }
}
