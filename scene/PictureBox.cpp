#include "PictureBox.h"

#include "DesignedLayout.h"
#include "FocusMark.h"
#include "GraphCanvas.h"

#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent), canvas_(new GraphCanvas(this)) {
    setFrameStyle(QFrame::NoFrame);
    canvas_->move(2, 2);
}

void PictureBox::drawBorder(QPainter &painter) const {
    // The 2-px border is drawn through the lesson's scale, from the designed box.
    const QSizeF stretch = DesignedLayout::stretch(this);
    painter.scale(stretch.width(), stretch.height());
    qDrawWinPanel(&painter, QRect(QPoint(0, 0), DesignedLayout::geometry(this).size()), palette(),
                  true);
    painter.resetTransform();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Copying the border's picture sets the pixels drawing it sets: its lines are drawn
    // without antialiasing, and each lands on whole device pixels of the picture as of the
    // window at a ratio of 1 or 2.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPalette &colours = palette();
    const bool opaque =
        colours.dark().color().alpha() == 255 && colours.light().color().alpha() == 255 &&
        colours.mid().color().alpha() == 255 && colours.midlight().color().alpha() == 255 &&
        colours.shadow().color().alpha() == 255 && colours.button().color().alpha() == 255;
    if ((ratio == 1 || ratio == 2) && opaque) {
        const QSizeF stretch = DesignedLayout::stretch(this);
        const QSize pixels = size() * ratio;
        if (border_.size() != pixels || border_.devicePixelRatio() != ratio ||
            borderColours_ != colours.cacheKey() || borderStretch_ != stretch) {
            border_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            border_.setDevicePixelRatio(ratio);
            border_.fill(Qt::transparent);
            QPainter picture(&border_);
            drawBorder(picture);
            borderColours_ = colours.cacheKey();
            borderStretch_ = stretch;
        }
        painter.drawImage(QPoint(0, 0), border_);
    } else {
        drawBorder(painter);
    }
    // The graph area's focus mark covers the border round it, between the window's green and
    // the white area, and hides nothing drawn in the area.
    if (canvas_->showsFocusMark()) {
        FocusMark::paintBand(painter, QRectF(rect()),
                             FocusMark::width(DesignedLayout::stretch(this).width(), this));
    }
}
