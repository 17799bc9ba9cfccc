#include "AnimationFloor.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor back(0xC0, 0xFF, 0xC0);
constexpr double radius = 16.5;
constexpr double lineWidth = 5;
// The circle rises up the map as a marker does; the line grows up and to the right as a graph.
const QPointF circleStart(169, 616.5);
constexpr double circleRise = 0.9;
const QPointF lineStart(352, 603);
const QPointF lineRun(1.2, -0.9);

} // namespace

AnimationFloor::AnimationFloor() {
    resize(1024, 687);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(stepMs);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

void AnimationFloor::start(std::function<void()> finished) {
    finished_ = std::move(finished);
    step_ = 0;
    timer_.start();
}

double AnimationFloor::scale() const {
    return std::max(0.5, std::min(width() / 1024.0, height() / 687.0));
}

QPointF AnimationFloor::origin() const {
    const double s = scale();
    return {(width() - 1024 * s) / 2, (height() - 687 * s) / 2};
}

QPointF AnimationFloor::circleCentre() const {
    return circleStart - QPointF(0, circleRise * step_);
}

QPointF AnimationFloor::lineEnd() const {
    return lineStart + lineRun * step_;
}

void AnimationFloor::repaintDesigned(const QRectF &designed) {
    const double s = scale();
    const QPointF at = origin();
    const QRectF shown(at + designed.topLeft() * s, designed.size() * s);
    update(shown.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void AnimationFloor::step() {
    const QPointF oldCentre = circleCentre(), oldEnd = lineEnd();
    ++step_;
    const QPointF pad(radius + 1, radius + 1);
    repaintDesigned(QRectF(oldCentre - pad, oldCentre + pad));
    repaintDesigned(QRectF(circleCentre() - pad, circleCentre() + pad));
    const double half = lineWidth / 2 + 1;
    repaintDesigned(QRectF(oldEnd, lineEnd()).normalized().adjusted(-half, -half, half, half));
    if (step_ >= steps) {
        timer_.stop();
        if (finished_)
            std::exchange(finished_, nullptr)();
    }
}

void AnimationFloor::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), back);
    const QPointF at = origin();
    painter.translate(at);
    painter.scale(scale(), scale());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(lineStart, lineEnd());
    painter.setPen(QPen(QColor(0x80, 0x80, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    painter.drawEllipse(circleCentre(), radius, radius);
}
