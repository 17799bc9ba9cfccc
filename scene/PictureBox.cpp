#include "PictureBox.h"

#include "GraphCanvas.h"

#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent), canvas_(new GraphCanvas(this)) {
    setFrameStyle(QFrame::NoFrame);
    canvas_->move(2, 2);
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}
