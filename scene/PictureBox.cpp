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

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The 2-px border is drawn through the lesson's scale, from the designed box.
    const QSizeF stretch = DesignedLayout::stretch(this);
    painter.scale(stretch.width(), stretch.height());
    qDrawWinPanel(&painter, QRect(QPoint(0, 0), DesignedLayout::geometry(this).size()), palette(),
                  true);
    // The graph area's focus mark covers the border round it, between the window's green and
    // the white area, and hides nothing drawn in the area.
    if (canvas_->showsFocusMark()) {
        painter.resetTransform();
        FocusMark::paintBand(painter, QRectF(rect()), FocusMark::width(stretch.width(), this));
    }
}
