#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <cstdint>
#include <functional>

// A finger or a stylus on the graph area, turned into what the mouse would have done: a stroke
// is a left press, moves and a release. A hold that stays within `holdReach` designed pixels for
// `holdMs` before anything was drawn is a right press and release instead, and the finger then
// draws nothing until it lifts. Nothing reaches the pen until the touch is known to be a stroke,
// a tap or a hold.
class TouchWriting : public QObject {
    Q_OBJECT
public:
    static constexpr double holdReach = 8;
    static constexpr std::uint32_t holdMs = 800;

    // What the mouse would have sent: `button` 1 left, 2 right; `press` +1, move 0, release -1.
    using Deliver = std::function<void(int press, int button, QPointF at)>;
    // A millisecond clock that may wrap.
    using Clock = std::function<std::uint32_t()>;

    TouchWriting(Deliver deliver, Clock clock, QObject *parent = nullptr);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    bool isActive() const { return state_ != State::Idle; }

    // Positions in designed graph-area pixels.
    void begin(QPointF at);
    void move(QPointF at);
    void end(QPointF at);
    // The platform took the touch away: a stroke in progress ends where it was.
    void cancel();

private:
    enum class State { Idle, Pending, Writing, Spent };
    bool heldLongEnough() const;
    void holdFires();
    void checkHold();

    Deliver deliver_;
    Clock clock_;
    State state_ = State::Idle;
    QPointF start_, last_;
    std::uint32_t startTick_ = 0;
    QTimer *holdTimer_; // named "holdTimer"; it looks at the clock when the hold should be due
};
