#include "RunStop.h"
#include "JourneyModel.h"
#include "PhaseLoop.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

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

// The run interrupted goes on with the counter as the runs above it left it.
TEST(PhaseLoopTest, ACounterLeftPastTheEndByANestedRunEndsThePhase) {
    std::int16_t counter = 0;
    int steps = 0;
    phaseLoop(counter, FirstWalk, [&](int i) {
        ++steps;
        if (i == 590)
            counter = 99; // a nested run returned
    });
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(counter, 98);
    phaseLoop(counter, Rest, [&](int) { ++steps; });
    EXPECT_EQ(steps, 11 + 50);
    EXPECT_EQ(counter, 350);
}

} // namespace
