#pragma once

#include "DesignedBox.h"

#include <QFrame>
#include <QImage>

#include <array>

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
    // What the border's picture was drawn for.
    struct BorderLook {
        QSize pixels;
        qreal ratio = 0;
        QSizeF stretch;
        qint64 colours = 0;
        bool operator==(const BorderLook &) const = default;
    };
    // The border drawn at the device's pixels as its four sides (top, bottom, left, right),
    // each with where it stands in device pixels: repaints of a strip of the border, which
    // lines of the window ending beside the box ask for at every step, copy them. Made from
    // the second paint of one look on, so that the first frame is drawn as ever.
    std::array<QImage, 4> sides_;
    std::array<QPoint, 4> sidesAt_;
    BorderLook sidesLook_, lastDrawn_;
};
