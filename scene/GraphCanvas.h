#pragma once

#include "Canvas.h"
#include "SurfaceInk.h"

#include <QImage>

#include <cstdint>
#include <functional>

#include <vector>

// The inner area of the graph box: a canvas over a persistent white drawing surface. What is
// drawn on the surface lies behind every object and control of the area, and stays until it is
// cleared, whatever covers or uncovers the window. The lines drawn are kept in designed units,
// and the surface is drawn again from them at a new scale or screen resolution.
class QTabletEvent;
class QTouchEvent;
class TouchWriting;

class GraphCanvas : public Canvas {
    Q_OBJECT
public:
    explicit GraphCanvas(QWidget *parent);
    ~GraphCanvas() override;

    // The millisecond clock a touch is held by (the runs' clock, so tests can move it on).
    void setClock(std::function<std::uint32_t()> clock);

    // Width in pixels of what the next surface line is drawn with.
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width; }

    void clearSurface();
    // Ends the stroke being drawn (the pen lifted), so the next line starts a stroke of its own.
    void endStroke() { ink_.endStroke(); }
    // The finished strokes on the surface.
    std::size_t strokeCount() const { return ink_.strokeCount(); }
    // Takes the strokes from the `first` on off the surface, which shows at once what lies under
    // them, and gives them back; `putStrokes` draws such strokes back on top.
    SurfaceInk takeStrokes(std::size_t first);
    void putStrokes(SurfaceInk strokes);
    // A straight line with round ends, so consecutive lines of a stroke join without gaps.
    void drawSurfaceLine(QPointF from, QPointF to, QColor color);
    const QImage &surface() const { return surface_; }
    // Whether the graph box shows the focus mark around this area: it has the focus, reached
    // by the keyboard (a click to write shows no mark around the writing).
    bool showsFocusMark() const;

    // The lines drawn on the surface since it was last cleared, in designed graph-area pixels.
    using SurfaceLine = SurfaceInk::Line;
    const std::vector<SurfaceLine> &surfaceLines() const { return ink_.lines(); }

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
    bool backgroundIsBackColour() const override { return surfaceBlank_; }
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void matchResolution();
    // Draws the surface again from the writing over a designed area, or wholly.
    void redrawSurface(const QRectF &area);
    bool fingerEvent(QTouchEvent *event);
#if QT_CONFIG(tabletevent)
    bool stylusEvent(QTabletEvent *event);
#endif
    void deliver(int press, int button, QPointF at);
    QPointF designed(QPointF shown) const;

    QImage surface_;
    SurfaceInk ink_;
    double surfaceFactor_ = 1; // the scale the surface was drawn at
    TouchWriting *touch_;
    int touchPoint_ = -1;       // the one finger that writes, -1 when none does
    bool touchIgnored_ = false; // the fingers on the area now are not writing
    int drawWidth_ = 2;
    bool surfaceBlank_ = true;
};
