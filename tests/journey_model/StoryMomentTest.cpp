#include "StoryMoment.h"

#include <gtest/gtest.h>

namespace {

struct Marks {
    int step, before, after;
};

TEST(StoryMomentTest, TheMarksBeforeAndAfterAStepAreTheFiveMinuteMarksAroundIt) {
    const Marks table[] = {
        {600, 600, 550},                                   // at the start: nothing before it
        {599, 600, 550},                                   // a tenth in: back to the start
        {550, 600, 500},                                   // on a mark: its neighbours
        {401, 450, 400},                                   // the first walk's last step
        {400, 450, 350},                                   // 20.0, the first step of the rest
        {351, 400, 350},                                   // the rest's last step
        {150, 200, 100}, {101, 150, 100}, {100, 150, 100}, // at the lake: nothing after it
        {700, 600, 550},                                   // outside the walk, taken to its ends
        {50, 150, 100},
    };
    for (const Marks &m : table) {
        EXPECT_EQ(markBefore(m.step), m.before) << "step " << m.step;
        EXPECT_EQ(markAfter(m.step), m.after) << "step " << m.step;
    }
}

TEST(StoryMomentTest, AMomentIsTheLastFrameOfEachPhaseBeforeItThenItsOwn) {
    const IndicatorSwitches on{true, true, true, true, true, true};
    EXPECT_EQ(momentFrames(Walkers::PQ, 450, on),
              std::vector<StepFrame>{stepFrame(Walkers::PQ, FirstWalk, 450, on)});
    EXPECT_EQ(momentFrames(Walkers::P, 400, on),
              (std::vector<StepFrame>{stepFrame(Walkers::P, FirstWalk, 401, on),
                                      stepFrame(Walkers::P, Rest, 400, on)}));
    EXPECT_EQ(momentFrames(Walkers::PQ, 100, on),
              (std::vector<StepFrame>{stepFrame(Walkers::PQ, FirstWalk, 401, on),
                                      stepFrame(Walkers::PQ, Rest, 351, on),
                                      stepFrame(Walkers::PQ, SecondWalk, 100, on)}));
}

} // namespace
