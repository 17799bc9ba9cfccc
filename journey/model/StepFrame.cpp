#include "StepFrame.h"

#include "NumberText.h"

#include <cmath>

namespace {

// The markers stand still sideways: their map position lines start 10 px left of them.
constexpr float markerLeftP = 144;
constexpr float markerLeftQ = 200;
// The left edge of the graph area in window pixels, where the map halves of the position
// lines end.
constexpr float graphAreaLeft = 280;
// The time line runs from the top of the grid to just above the time axis.
constexpr float timeLineTop = 55;
constexpr float timeLineBottom = 503;
constexpr float timeValueTop = 510;

// A graph line of a phase, from the phase's first step to step i. The first walk's lines start
// one pixel below the graph point of the start; the rest and the second walk start at P's graph
// point of their first steps.
LineEnds graphLineFrom(JourneyPhase phase, int i, double top) {
    const int start = phase.first;
    const double startY = phase == FirstWalk ? GraphY(PTop(start)) + 1 : GraphY(PTop(start));
    return {stored(GraphX(start)), stored(startY), stored(GraphX(i)), stored(GraphY(top))};
}

LineEnds level(float x1, float x2, double y) {
    return {x1, stored(y), x2, stored(y)};
}

// P's height for the map position line. In the second walk it is P's marker top as the marker
// stores it, plus one.
double mapLineP(JourneyPhase phase, int i) {
    if (phase == SecondWalk)
        return double{stored(PTop(i))} + 1;
    return MapLineY(PTop(i));
}

// P's end of the gap line: at P's position line while P walks first, at P's graph point after.
double gapEndP(JourneyPhase phase, int i) {
    return phase == FirstWalk ? GraphLineY(PTop(i)) : GraphY(PTop(i));
}

// The gap in whole metres: it grows while P walks ahead, shrinks while P rests, and is gone
// once Q has caught up.
double gapMetres(JourneyPhase phase, double minutes) {
    if (phase == FirstWalk)
        return std::floor(minutes * 16);
    if (phase == Rest)
        return std::floor(320 - (minutes - 20) * 64);
    return 0;
}

} // namespace

LineEnds graphLineP(JourneyPhase phase, int i) {
    return graphLineFrom(phase, i, PTop(i));
}

LineEnds graphLineQ(int i) {
    return graphLineFrom(FirstWalk, i, QTop(i));
}

StepFrame stepFrame(Walkers walkers, JourneyPhase phase, int i, const IndicatorSwitches &on) {
    const bool withQ = walkers == Walkers::PQ;
    StepFrame frame{.phase = phase, .pTop = stored(PTop(i)), .time = TimeLabel(i)};
    if (withQ)
        frame.qTop = stored(QTop(i));
    const float x = stored(GraphX(i));
    if (on.graph) {
        frame.graphP = graphLineP(phase, i);
        if (withQ)
            frame.graphQ = graphLineQ(i);
    }
    if (on.position) {
        frame.mapPositionP = level(markerLeftP - 10, graphAreaLeft, mapLineP(phase, i));
        frame.graphPositionP = level(0, x, GraphLineY(PTop(i)));
        if (withQ) {
            // Q's map line stands where Q's marker stood a step before.
            frame.mapPositionQ = level(markerLeftQ - 10, graphAreaLeft, QTop(i + 1));
            frame.graphPositionQ = level(0, x, GraphLineY(QTop(i)));
        }
    }
    if (on.timeLine)
        frame.timeLine = LineEnds{x, timeLineTop, x, timeLineBottom};
    if (on.timeValue)
        frame.timeValue = ValueBox{frame.time, stored(ValueLeft(i)), timeValueTop};
    if (!withQ)
        return frame;
    if (on.gapLine)
        frame.gapLine = LineEnds{x, stored(gapEndP(phase, i)), x, stored(GraphLineY(QTop(i)))};
    if (on.gapValue) {
        // 5 px right of the gap line, centred on its middle (the box is 28 px high). The sum is
        // taken in this order so the top is the very number the window has always shown.
        frame.gapValue =
            ValueBox{formatNumber(gapMetres(phase, StepTime(i))), stored(GraphX(i) + 5),
                     stored((gapEndP(phase, i) + QTop(i) - 97) / 2 - 14)};
    }
    return frame;
}
