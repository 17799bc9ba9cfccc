#include "PauseRule.h"

#include <gtest/gtest.h>

namespace {

TEST(PauseRuleTest, AManualRunStopsEveryFiveMinutesButNotAtTheLake) {
    for (const JourneyPhase phase : journeyPhases) {
        for (int i = phase.first; i >= phase.last; --i) {
            // Five minutes are 50 steps; the run ends at the lake instead of stopping there.
            const bool wanted = (600 - i) % 50 == 0 && i != 100;
            EXPECT_EQ(pauseDue(i, phase), wanted) << "step " << i;
        }
    }
}

TEST(PauseRuleTest, FiftyMinutesStopsARunOnlyOutsideTheSecondWalk) {
    EXPECT_FALSE(pauseDue(100, SecondWalk));
    EXPECT_TRUE(pauseDue(100, Rest));
    EXPECT_TRUE(pauseDue(350, SecondWalk));
}

} // namespace
