#pragma once

#include "Canvas.h"

#include <QImage>

// The inner area of the graph box: a canvas over a persistent white drawing surface. What is
// drawn on the surface lies behind every object and control of the area, and stays until it is
// cleared, whatever covers or uncovers the window.
class GraphCanvas : public Canvas {
    Q_OBJECT
public:
    explicit GraphCanvas(QWidget *parent);

    // Width in pixels of what the next surface line is drawn with.
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width; }

    void clearSurface();
    // A straight line with round ends, so consecutive lines of a stroke join without gaps.
    void drawSurfaceLine(QPointF from, QPointF to, QColor color);
    const QImage &surface() const { return surface_; }

signals:
    // Buttons: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

protected:
    void paintBackground(QPainter &painter, const QRect &clip) const override;
    // The drawing surface lies beneath the static layer and changes with every stroke.
    bool backgroundInStaticLayer() const override { return false; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void matchDevicePixelRatio();

    QImage surface_;
    int drawWidth_ = 2;
    bool surfaceBlank_ = true;
};
