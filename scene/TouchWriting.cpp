#include "TouchWriting.h"

#include <QLineF>

TouchWriting::TouchWriting(Deliver deliver, Clock clock, QObject *parent)
    : QObject(parent), deliver_(std::move(deliver)), clock_(std::move(clock)),
      holdTimer_(new QTimer(this)) {
    holdTimer_->setObjectName(QStringLiteral("holdTimer"));
    holdTimer_->setSingleShot(true);
    holdTimer_->setTimerType(Qt::PreciseTimer);
    connect(holdTimer_, &QTimer::timeout, this, &TouchWriting::checkHold);
}

bool TouchWriting::heldLongEnough() const {
    // Unsigned difference: right across a wrap of the clock.
    return std::uint32_t(clock_() - startTick_) >= holdMs;
}

void TouchWriting::begin(QPointF at) {
    state_ = State::Pending;
    start_ = last_ = at;
    startTick_ = clock_();
    holdTimer_->start(int(holdMs));
}

void TouchWriting::move(QPointF at) {
    switch (state_) {
    case State::Pending:
        if (QLineF(start_, at).length() <= holdReach) {
            if (heldLongEnough())
                holdFires();
            return;
        }
        holdTimer_->stop();
        state_ = State::Writing;
        deliver_(+1, 1, start_);
        [[fallthrough]];
    case State::Writing:
        last_ = at;
        deliver_(0, 1, at);
        return;
    case State::Idle:
    case State::Spent:
        return;
    }
}

void TouchWriting::end(QPointF at) {
    if (state_ == State::Pending && QLineF(start_, at).length() <= holdReach && heldLongEnough())
        holdFires();
    holdTimer_->stop();
    const State was = state_;
    state_ = State::Idle;
    switch (was) {
    case State::Pending:
        // A tap, or a short stroke that never left the hold's reach.
        deliver_(+1, 1, start_);
        if (at != start_)
            deliver_(0, 1, at);
        deliver_(-1, 1, at);
        return;
    case State::Writing:
        if (at != last_)
            deliver_(0, 1, at);
        deliver_(-1, 1, at);
        return;
    case State::Idle:
    case State::Spent:
        return;
    }
}

void TouchWriting::cancel() {
    holdTimer_->stop();
    if (state_ == State::Writing)
        deliver_(-1, 1, last_);
    state_ = State::Idle;
}

void TouchWriting::holdFires() {
    holdTimer_->stop();
    state_ = State::Spent;
    deliver_(+1, 2, start_);
    deliver_(-1, 2, start_);
}

void TouchWriting::checkHold() {
    if (state_ != State::Pending)
        return;
    if (heldLongEnough()) {
        holdFires();
        return;
    }
    // The clock the hold is measured by has not got there yet: look again when it should have.
    const std::uint32_t held = clock_() - startTick_;
    holdTimer_->start(int(holdMs - held));
}
