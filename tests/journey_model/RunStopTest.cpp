#include "RunStop.h"
#include "Delay.h"
#include "EventSeam.h"
#include "JourneyModel.h"
#include "PhaseLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// Each pass is woken after 1 ms, as by an event, and runs what the test scripts into it.
class WakingSeam : public EventSeam {
public:
    std::uint32_t tickCount() override { return clock; }
    void processEvents(int) override {
        ++passes;
        ++clock;
        if (duringPass)
            duringPass();
    }
    void beep() override {}

    std::uint32_t clock = 0;
    int passes = 0;
    std::function<void()> duringPass;
};

TEST(RunStopTest, AStopWithNoRunGoingDoesNothing) {
    RunStop stop;
    EXPECT_FALSE(stop.stopAll());
    const RunStop::Run later(stop);
    EXPECT_FALSE(later.stopped());
}

// Esc stops what goes at the moment of the press, the outer runs as well as the inner ones;
// a run started after it goes on.
TEST(RunStopTest, StopsTheRunsInProgressAndNotLaterOnes) {
    RunStop stop;
    const RunStop::Run outer(stop);
    const RunStop::Run inner(stop);
    EXPECT_EQ(stop.running(), 2);
    EXPECT_TRUE(stop.stopAll());
    EXPECT_TRUE(outer.stopped());
    EXPECT_TRUE(inner.stopped());
    const RunStop::Run after(stop);
    EXPECT_FALSE(after.stopped());
    EXPECT_EQ(stop.running(), 3);
}

TEST(RunStopTest, AStoppedWaitEndsAfterThePassOfTheStop) {
    WakingSeam seam;
    RunStop stop;
    const RunStop::Run run(stop);
    seam.duringPass = [&] {
        if (seam.passes == 3)
            stop.stopAll();
    };
    // Half an hour of delay, as a mistyped speed asks.
    Delay(seam, 2'000'000, &run);
    EXPECT_EQ(seam.passes, 3);
}

TEST(RunStopTest, AStoppedLoopLeavesTheCounterAtItsStep) {
    RunStop stop;
    const RunStop::Run run(stop);
    std::int16_t counter = 0;
    int steps = 0;
    phaseLoop(
        counter, FirstWalk,
        [&](int i) {
            ++steps;
            if (i == 590)
                stop.stopAll();
        },
        [&] { return run.stopped(); });
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(counter, 590);
}

} // namespace
