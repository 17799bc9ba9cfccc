#pragma once

#include "DesignedBox.h"

#include <QFrame>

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
    GraphCanvas *canvas_;
};
