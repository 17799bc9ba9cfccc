#include "JourneyModel.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

static void PrintTo(const JourneyPhase &phase, std::ostream *out) {
    *out << "{" << phase.first << ", " << phase.last << "}";
}

namespace {

constexpr int runStart = FirstWalk.first;
constexpr int runEnd = SecondWalk.last;

TEST(JourneyPhaseTest, PhasesFollowOneAnotherWithoutGapOrOverlap) {
    EXPECT_EQ(journeyPhases.front().first, runStart);
    EXPECT_EQ(journeyPhases.back().last, runEnd);
    for (std::size_t k = 0; k + 1 < journeyPhases.size(); ++k) {
        EXPECT_EQ(journeyPhases[k].last - 1, journeyPhases[k + 1].first) << "after phase " << k;
    }
}

TEST(JourneyPhaseTest, PhaseOfIncludesBothEndsAndCoversStepsOutsideARun) {
    const struct {
        int i;
        JourneyPhase phase;
    } cases[] = {
        {32767, FirstWalk}, {601, FirstWalk},     {600, FirstWalk},  {401, FirstWalk},
        {400, Rest},        {351, Rest},          {350, SecondWalk}, {100, SecondWalk},
        {99, SecondWalk},   {-32768, SecondWalk},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(phaseOf(c.i), c.phase) << "i = " << c.i;
    }
}

TEST(JourneyPhaseTest, EveryStepOfARunLiesInsideItsPhase) {
    for (int i = runStart; i >= runEnd; --i) {
        const JourneyPhase phase = phaseOf(i);
        EXPECT_TRUE(phase.last <= i && i <= phase.first) << "i = " << i;
    }
}

TEST(JourneyPositionTest, TopsAtPhaseBoundaries) {
    const struct {
        int i;
        double p;
        double q;
    } cases[] = {
        {600, 600, 600},   {599, 599, 599.2}, {401, 401, 440.8},   {400, 400, 440},
        {351, 400, 400.8}, {350, 400, 400},   {349, 399.2, 399.2}, {100, 200, 200},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(PTop(c.i), c.p) << "i = " << c.i;
        EXPECT_DOUBLE_EQ(QTop(c.i), c.q) << "i = " << c.i;
    }
}

TEST(JourneyPositionTest, PMovesAtMostOnePixelAStepAndNeverBack) {
    for (int i = runStart - 1; i >= runEnd; --i) {
        const double step = PTop(i + 1) - PTop(i);
        EXPECT_GE(step, 0) << "i = " << i;
        EXPECT_LE(step, 1) << "i = " << i;
    }
}

TEST(JourneyPositionTest, StoredValuesOfTheDocumentedSteps) {
    EXPECT_EQ(static_cast<double>(stored(PTop(349))), 399.20001220703125);
    EXPECT_EQ(static_cast<double>(stored(GraphY(PTop(349)))), 303.20001220703125);
    EXPECT_EQ(static_cast<double>(stored(GraphY(QTop(599)))), 503.20001220703125);
}

TEST(JourneyPositionTest, PAndQMeetExactlyThroughoutTheSecondWalk) {
    for (int i = SecondWalk.first; i >= SecondWalk.last; --i) {
        EXPECT_NEAR(PTop(i), 120 + 0.8 * i, 1e-9) << "i = " << i;
        EXPECT_EQ(stored(PTop(i)), stored(QTop(i))) << "i = " << i;
        EXPECT_EQ(stored(GraphY(PTop(i))), stored(GraphY(QTop(i)))) << "i = " << i;
    }
}

TEST(JourneyPositionTest, PlacesDerivedFromStepAndTop) {
    EXPECT_EQ(GraphX(600), 70);
    EXPECT_EQ(GraphX(100), 570);
    EXPECT_EQ(ValueLeft(600), 40);
    EXPECT_EQ(ValueLeft(100), 540);
    EXPECT_DOUBLE_EQ(GraphY(400), 304);
    EXPECT_DOUBLE_EQ(GraphLineY(400), 303);
    EXPECT_DOUBLE_EQ(MapLineY(400), 401);
}

TEST(JourneyTimeTest, StepTimeCountsTenthsOfAMinute) {
    EXPECT_EQ(StepTime(600), 0.0);
    EXPECT_EQ(StepTime(599), 0.1);
    EXPECT_EQ(StepTime(350), 25.0);
    EXPECT_EQ(StepTime(100), 50.0);
}

TEST(JourneyTimeTest, TimeLabels) {
    const struct {
        int i;
        const char *label;
    } cases[] = {
        {600, " 0.0"},  {599, "0.1"},   {591, "0.9"},   {590, " 1.0"},  {585, " 1.5"},
        {401, " 19.9"}, {400, " 20.0"}, {351, " 24.9"}, {350, " 25.0"}, {100, " 50.0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TimeLabel(c.i), c.label) << "i = " << c.i;
    }
}

TEST(JourneyTimeTest, EveryLabelOfARunHasOneDecimalIsDistinctAndReadsBackItsMinutes) {
    std::set<std::string> seen;
    for (int i = runStart; i >= runEnd; --i) {
        const std::string label = TimeLabel(i);
        const auto point = label.find('.');
        ASSERT_NE(point, std::string::npos) << label;
        EXPECT_EQ(label.size() - point - 1, 1u) << label;
        EXPECT_EQ(label.find('.', point + 1), std::string::npos) << label;
        EXPECT_TRUE(seen.insert(label).second) << "repeated " << label;
        EXPECT_EQ(readNumber(label), std::round(StepTime(i) * 10) / 10) << label;
    }
}

} // namespace
