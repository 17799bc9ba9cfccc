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
    // A press and a release name the one button that went down or up; a move names the buttons
    // held. Positions are graph-area pixels.
    void mouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPointF at);
    void mouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPointF at);
    void mouseUp(Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPointF at);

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
