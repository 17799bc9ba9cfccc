#pragma once

#include "JourneyModel.h"

#include <optional>
#include <string>

// The four end coordinates of a line, in the order a line control stores them.
struct LineEnds {
    float x1, y1, x2, y2;

    friend bool operator==(const LineEnds &, const LineEnds &) = default;
};

// A value box: its text and where it stands.
struct ValueBox {
    std::string text;
    float left, top;

    friend bool operator==(const ValueBox &, const ValueBox &) = default;
};

// The six indicator switches as one step reads them, in the order Check1 to Check6.
struct IndicatorSwitches {
    bool position = false;  // Check1
    bool gapLine = false;   // Check2
    bool timeLine = false;  // Check3
    bool timeValue = false; // Check4
    bool graph = false;     // Check5
    bool gapValue = false;  // Check6
};

// Everything one step of a run shows, each position already rounded to single precision as a
// control stores it. An indicator whose switch is off, or that belongs to Q in a run of P alone,
// is absent: the step writes nothing for it, and it stays where it was.
struct StepFrame {
    JourneyPhase phase = FirstWalk;
    float pTop = 0;              // Shape1(0).Top
    std::optional<float> qTop{}; // Shape1(1).Top, with Q only
    std::string time{};          // Text1
    // P's graph line of the phase (Line9, Line11 or Line12) and Q's (Line10).
    std::optional<LineEnds> graphP{}, graphQ{};
    // The position lines: Line3(0) on the map and Line3(1) in the graph area, Line4 for Q.
    std::optional<LineEnds> mapPositionP{}, graphPositionP{}, mapPositionQ{}, graphPositionQ{};
    std::optional<LineEnds> timeLine{};  // Line6
    std::optional<ValueBox> timeValue{}; // Text2
    std::optional<LineEnds> gapLine{};   // Line5
    std::optional<ValueBox> gapValue{};  // Text3

    friend bool operator==(const StepFrame &, const StepFrame &) = default;
};

// What step i of a run of `walkers` in `phase` shows with the switches as they are.
StepFrame stepFrame(Walkers walkers, JourneyPhase phase, int i, const IndicatorSwitches &on);

// The graph lines alone, as the instant graph draws them: P's line of the phase, and Q's line.
LineEnds graphLineP(JourneyPhase phase, int i);
LineEnds graphLineQ(int i);
