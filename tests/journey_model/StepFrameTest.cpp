#include "StepFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

void PrintTo(const LineEnds &e, std::ostream *out) {
    *out << "(" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
}
void PrintTo(const ValueBox &b, std::ostream *out) {
    *out << "\"" << b.text << "\" at (" << b.left << ", " << b.top << ")";
}

namespace {

constexpr IndicatorSwitches everySwitch{true, true, true, true, true, true};

JourneyPhase phaseAt(int i) {
    return i > 400 ? FirstWalk : i > 350 ? Rest : SecondWalk;
}

LineEnds ends(double x1, double y1, double x2, double y2) {
    return {float(x1), float(y1), float(x2), float(y2)};
}

// The frame of step i with every switch on, written from the display tables in their own
// terms: q for Q's top, p for P's top in the second walk and r for the second expression of
// P's height there.
StepFrame expectedFrame(Walkers walkers, int i, const std::string &label, int gap) {
    const double q = 600 - ((600 - i) * 4) / 5.0;
    const double p = 400 - ((350 - i) * 4) / 5.0;
    const double r = 300 - ((225 - i) * 4) / 5.0;
    const double qBefore = 600 - ((600 - (i + 1)) * 4) / 5.0;
    const double x = (600 - i) + 70;
    const int phase = i > 400 ? 1 : i > 350 ? 2 : 3;
    const bool both = walkers == Walkers::PQ;
    const double pTop = phase == 1 ? i : phase == 2 ? 400 : p;
    const double mapLineP = phase == 1 ? i + 1 : phase == 2 ? 401 : float(p) + 1.0;
    const double graphLineP = phase == 1 ? i - 97 : phase == 2 ? 303 : r - 97;
    const double gapEndP = phase == 1 ? i - 97 : phase == 2 ? 304 : r - 96;
    StepFrame f;
    f.phase = phaseAt(i);
    f.pTop = float(pTop);
    f.time = label;
    f.graphP = phase == 1   ? ends(70, 505, x, i - 96)
               : phase == 2 ? ends(270, 304, x, 304)
                            : ends(320, 304, x, p - 96);
    f.mapPositionP = ends(134, mapLineP, 280, mapLineP);
    f.graphPositionP = ends(0, graphLineP, x, graphLineP);
    f.timeLine = ends(x, 55, x, 503);
    f.timeValue = ValueBox{label, float((600 - i) + 40), 510};
    if (!both)
        return f;
    f.qTop = float(q);
    f.graphQ = ends(70, 505, x, q - 96);
    f.mapPositionQ = ends(190, qBefore, 280, qBefore);
    f.graphPositionQ = ends(0, q - 97, x, q - 97);
    f.gapLine = ends(x, gapEndP, x, q - 97);
    f.gapValue = ValueBox{" " + std::to_string(gap), float((600 - i) + 75),
                          float(((gapEndP + q) - 97) / 2 - 14)};
    return f;
}

void expectSameFrame(const StepFrame &seen, const StepFrame &wanted) {
    EXPECT_EQ(seen.phase, wanted.phase);
    EXPECT_EQ(seen.pTop, wanted.pTop);
    EXPECT_EQ(seen.qTop, wanted.qTop);
    EXPECT_EQ(seen.time, wanted.time);
    EXPECT_EQ(seen.graphP, wanted.graphP);
    EXPECT_EQ(seen.graphQ, wanted.graphQ);
    EXPECT_EQ(seen.mapPositionP, wanted.mapPositionP);
    EXPECT_EQ(seen.graphPositionP, wanted.graphPositionP);
    EXPECT_EQ(seen.mapPositionQ, wanted.mapPositionQ);
    EXPECT_EQ(seen.graphPositionQ, wanted.graphPositionQ);
    EXPECT_EQ(seen.timeLine, wanted.timeLine);
    EXPECT_EQ(seen.timeValue, wanted.timeValue);
    EXPECT_EQ(seen.gapLine, wanted.gapLine);
    EXPECT_EQ(seen.gapValue, wanted.gapValue);
}

TEST(StepFrameTest, KeyStepsWithEverySwitchOn) {
    const struct {
        int step;
        const char *label;
        int gap;
        const char *what;
    } steps[] = {
        {600, " 0.0", 0, "the first step, both at the start"},
        {599, "0.1", 1, "Q a fifth of a pixel behind"},
        {550, " 5.0", 80, "five minutes"},
        {401, " 19.9", 318, "the last step of the first walk"},
        {400, " 20.0", 320, "P starts resting"},
        {399, " 20.1", 313, "Q closes in"},
        {351, " 24.9", 6, "the last step of the rest"},
        {350, " 25.0", 0, "Q reaches P"},
        {349, " 25.1", 0, "side by side at 399.2"},
        {100, " 50.0", 0, "at the lake"},
    };
    for (const Walkers walkers : {Walkers::P, Walkers::PQ}) {
        for (const auto &s : steps) {
            SCOPED_TRACE(std::string(walkers == Walkers::PQ ? "P and Q" : "P alone") + ", step " +
                         std::to_string(s.step) + ": " + s.what);
            expectSameFrame(stepFrame(walkers, phaseAt(s.step), s.step, everySwitch),
                            expectedFrame(walkers, s.step, s.label, s.gap));
        }
    }
}

// The walk in the story's own units: P walks 80 m a minute for 20 minutes, rests 5, then walks
// 64 m a minute; Q walks 64 m a minute throughout. The map and the graph show 8 m a pixel; the
// graph's origin is (70, 504) and a minute is 10 px along its time axis.
struct Story {
    explicit Story(int i) : minutes((600 - i) / 10.0), tenths(600 - i) {}

    static double pMetres(double t) {
        return t <= 20 ? 80 * t : t <= 25 ? 1600 : 1600 + 64 * (t - 25);
    }
    static double qMetres(double t) { return 64 * t; }
    static double top(double metres) { return 600 - metres / 8; }
    static double graphY(double metres) { return 504 - metres / 8; }
    double graphX() const { return 70 + 10 * minutes; }

    // What the time box reads: one decimal, and a blank for the sign except below one minute.
    std::string time() const {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", minutes);
        return minutes > 0 && minutes < 1 ? std::string(text) : " " + std::string(text);
    }
    // How far P is ahead, in whole metres rounded down (exact in tenths of a minute).
    int gapMetres() const {
        if (minutes <= 20)
            return 16 * tenths / 10;
        if (minutes <= 25)
            return 1600 - (64 * tenths + 9) / 10;
        return 0;
    }

    double minutes;
    int tenths;
};

void expectNear(const std::optional<LineEnds> &seen, double x1, double y1, double x2, double y2,
                const char *what) {
    ASSERT_TRUE(seen.has_value()) << what;
    EXPECT_FLOAT_EQ(seen->x1, float(x1)) << what;
    EXPECT_FLOAT_EQ(seen->y1, float(y1)) << what;
    EXPECT_FLOAT_EQ(seen->x2, float(x2)) << what;
    EXPECT_FLOAT_EQ(seen->y2, float(y2)) << what;
}

void expectBox(const std::optional<ValueBox> &seen, const std::string &text, double left,
               double top, const char *what) {
    ASSERT_TRUE(seen.has_value()) << what;
    EXPECT_EQ(seen->text, text) << what;
    EXPECT_FLOAT_EQ(seen->left, float(left)) << what;
    EXPECT_FLOAT_EQ(seen->top, float(top)) << what;
}

TEST(StepFrameTest, EveryStepOfEveryRunFollowsTheStory) {
    for (const Walkers walkers : {Walkers::P, Walkers::PQ}) {
        const bool both = walkers == Walkers::PQ;
        for (const JourneyPhase phase : journeyPhases) {
            for (int i = phase.first; i >= phase.last; --i) {
                SCOPED_TRACE(std::string(both ? "P and Q" : "P alone") + ", step " +
                             std::to_string(i));
                const Story s(i);
                const StepFrame f = stepFrame(walkers, phase, i, everySwitch);
                const double p = Story::pMetres(s.minutes), q = Story::qMetres(s.minutes);
                const double x = s.graphX(), py = Story::graphY(p), qy = Story::graphY(q);
                EXPECT_EQ(f.phase, phase);
                EXPECT_FLOAT_EQ(f.pTop, float(Story::top(p)));
                EXPECT_EQ(f.time, s.time());
                // P's line starts where the phase starts: one pixel below the origin, at P's
                // point at 20 minutes, at P's point at 25 minutes.
                const double startMinutes = phase == FirstWalk ? 0 : phase == Rest ? 20 : 25;
                const double startY =
                    phase == FirstWalk ? 505 : Story::graphY(Story::pMetres(startMinutes));
                expectNear(f.graphP, 70 + 10 * startMinutes, startY, x, py, "P's graph line");
                // The map line starts 10 px left of P's marker, which stands at x 144, and ends
                // at the graph area's edge, a pixel below the marker's top.
                expectNear(f.mapPositionP, 134, Story::top(p) + 1, 280, Story::top(p) + 1,
                           "P's map line");
                expectNear(f.graphPositionP, 0, py - 1, x, py - 1, "P's position line");
                expectNear(f.timeLine, x, 55, x, 503, "the time line");
                expectBox(f.timeValue, s.time(), x - 30, 510, "the time value");
                if (!both) {
                    EXPECT_FALSE(f.qTop || f.graphQ || f.mapPositionQ || f.graphPositionQ ||
                                 f.gapLine || f.gapValue);
                    continue;
                }
                ASSERT_TRUE(f.qTop.has_value());
                EXPECT_FLOAT_EQ(*f.qTop, float(Story::top(q)));
                expectNear(f.graphQ, 70, 505, x, qy, "Q's graph line");
                // Q's map line stands where Q stood a tenth of a minute before.
                const double qBefore = Story::top(Story::qMetres(s.minutes - 0.1));
                expectNear(f.mapPositionQ, 190, qBefore, 280, qBefore, "Q's map line");
                expectNear(f.graphPositionQ, 0, qy - 1, x, qy - 1, "Q's position line");
                const double pEnd = phase == FirstWalk ? py - 1 : py;
                expectNear(f.gapLine, x, pEnd, x, qy - 1, "the gap line");
                expectBox(f.gapValue, " " + std::to_string(s.gapMetres()), x + 5,
                          (pEnd + qy - 1) / 2 - 14, "the gap value");
            }
        }
    }
}

// Which indicators a frame holds, by name, so a row names what is wrongly there or missing.
std::string held(const StepFrame &f) {
    std::string names;
    auto note = [&names](bool present, const char *name) {
        if (present)
            names += names.empty() ? name : std::string(" ") + name;
    };
    note(f.graphP.has_value(), "graphP");
    note(f.graphQ.has_value(), "graphQ");
    note(f.mapPositionP.has_value(), "mapPositionP");
    note(f.graphPositionP.has_value(), "graphPositionP");
    note(f.mapPositionQ.has_value(), "mapPositionQ");
    note(f.graphPositionQ.has_value(), "graphPositionQ");
    note(f.timeLine.has_value(), "timeLine");
    note(f.timeValue.has_value(), "timeValue");
    note(f.gapLine.has_value(), "gapLine");
    note(f.gapValue.has_value(), "gapValue");
    return names;
}

TEST(StepFrameTest, AnIndicatorWhoseSwitchIsOffIsAbsent) {
    const struct {
        const char *what;
        IndicatorSwitches on;
        const char *alone;
        const char *both;
    } rows[] = {
        {"every switch off", {}, "", ""},
        {"position only",
         {.position = true},
         "mapPositionP graphPositionP",
         "mapPositionP graphPositionP mapPositionQ graphPositionQ"},
        {"gap line only", {.gapLine = true}, "", "gapLine"},
        {"time line only", {.timeLine = true}, "timeLine", "timeLine"},
        {"time value only", {.timeValue = true}, "timeValue", "timeValue"},
        {"graph only", {.graph = true}, "graphP", "graphP graphQ"},
        {"gap value only", {.gapValue = true}, "", "gapValue"},
    };
    for (const auto &row : rows) {
        for (const int i : {600, 380, 200}) {
            SCOPED_TRACE(std::string(row.what) + ", step " + std::to_string(i));
            const StepFrame alone = stepFrame(Walkers::P, phaseAt(i), i, row.on);
            const StepFrame both = stepFrame(Walkers::PQ, phaseAt(i), i, row.on);
            EXPECT_EQ(held(alone), row.alone);
            EXPECT_EQ(held(both), row.both);
            // The markers and the time box are written at every step whatever the switches.
            EXPECT_FALSE(alone.qTop.has_value());
            EXPECT_TRUE(both.qTop.has_value());
            EXPECT_EQ(alone.time, both.time);
        }
    }
}

TEST(StepFrameTest, TheInstantGraphDrawsTheRunsGraphLines) {
    for (const JourneyPhase phase : journeyPhases) {
        for (int i = phase.first; i >= phase.last; --i) {
            const StepFrame f = stepFrame(Walkers::PQ, phase, i, {.graph = true});
            EXPECT_EQ(graphLineP(phase, i), f.graphP) << "step " << i;
            EXPECT_EQ(graphLineQ(i), f.graphQ) << "step " << i;
        }
    }
}

} // namespace
