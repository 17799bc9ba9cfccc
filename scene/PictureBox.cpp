#include "PictureBox.h"

#include "DesignedLayout.h"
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
}
