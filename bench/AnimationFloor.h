#pragma once

#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <functional>

// The floor of a run's waking and painting: plain Qt Widgets that every 20 ms, for 500 steps,
// moves one small circle and extends one line, about three small dirty rectangles a step. It is
// not the lesson's work (two markers, up to nine lines, two value boxes) but the least that
// waking and painting at all cost on a platform. Drawn in the lesson's designed units, scaled and
// centred as the lesson is in a window of any size, so a full screen repaints as much more.
class AnimationFloor : public QWidget {
public:
    static constexpr int steps = 500;
    static constexpr int stepMs = 20;

    AnimationFloor();

    // Starts the 500 steps; `finished` is called once the last one has been taken.
    void start(std::function<void()> finished);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();
    // Asks for a repaint of a designed rectangle, in widget pixels, a pixel more all round.
    void repaintDesigned(const QRectF &designed);
    double scale() const;
    QPointF origin() const;
    QPointF circleCentre() const;
    QPointF lineEnd() const;

    QTimer timer_;
    int step_ = 0;
    std::function<void()> finished_;
};
