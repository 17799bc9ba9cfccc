#pragma once

#include "DesignedBox.h"

#include <QFrame>
#include <QImage>

class GraphCanvas;

// A box with a sunken 3-D border 2 px wide around its inner canvas. Everything placed in the box
// is placed on the canvas, in inner coordinates, and clipped to it.
class PictureBox : public QFrame, public DesignedBox {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);

    GraphCanvas *canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The sunken border as drawn through `painter`'s scale.
    void drawBorder(QPainter &painter) const;

    GraphCanvas *canvas_;
    // The border drawn once at the device's pixels, clear inside: repaints of a strip of it,
    // which lines of the window ending beside the box ask for at every step, copy it.
    QImage border_;
    qint64 borderColours_ = 0;
    QSizeF borderStretch_;
};
