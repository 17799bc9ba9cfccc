#pragma once

#include <array>
#include <cstdint>
#include <string>

// Where the walkers P and Q are at each step of a run, and where that puts them on the map and
// on the distance-time graph. A step index counts down by 1 from 600 to 100; the functions take
// any value of a step index (the std::int16_t range), widened to int.

// A stretch of a run: the steps from `first` down to `last`, both included.
struct JourneyPhase {
    std::int16_t first;
    std::int16_t last;

    friend constexpr bool operator==(const JourneyPhase &, const JourneyPhase &) = default;
};

// Who walks in a run: P alone, or P and Q with the gap between them.
enum class Walkers { P, PQ };

// P walks, rests, then walks on; Q walks steadily all the way.
inline constexpr JourneyPhase FirstWalk{600, 401};
inline constexpr JourneyPhase Rest{400, 351};
inline constexpr JourneyPhase SecondWalk{350, 100};
// In the order a run takes them.
inline constexpr std::array<JourneyPhase, 3> journeyPhases{FirstWalk, Rest, SecondWalk};

// The phase step i belongs to. Steps before a run (above 600) count as FirstWalk and steps past
// its end (below 100) as SecondWalk, so the position formulas carry on past either end.
constexpr JourneyPhase phaseOf(int i) {
    if (i > Rest.first) {
        return FirstWalk;
    }
    if (i >= Rest.last) {
        return Rest;
    }
    return SecondWalk;
}

// Minutes since the start: one step is a tenth of a minute. The difference is taken in double,
// exact for every int, so no int overflows near the ends of its range.
constexpr double StepTime(int i) {
    return (600.0 - i) / 10.0;
}

// P's top on the map: one pixel a step, standing still during the rest, then 4/5 pixel a step.
// The integer terms are exact; the division and what follows are in double.
constexpr double PTop(int i) {
    const JourneyPhase phase = phaseOf(i);
    if (phase == FirstWalk) {
        return i;
    }
    if (phase == Rest) {
        return 400;
    }
    return 400 - (4 * (350 - i)) / 5.0;
}

// Q's top on the map: 4/5 pixel a step throughout.
constexpr double QTop(int i) {
    return 600 - (4 * (600 - i)) / 5.0;
}

// Left of the graph point for step i, and left of the value text beside P and Q.
constexpr int GraphX(int i) {
    return (600 - i) + 70;
}
constexpr int ValueLeft(int i) {
    return (600 - i) + 40;
}

// From a walker's top on the map to the graph point, the graph line end and the map line.
constexpr double GraphY(double top) {
    return top - 96;
}
constexpr double GraphLineY(double top) {
    return top - 97;
}
constexpr double MapLineY(double top) {
    return top + 1;
}

// Positions are kept in single precision; this is the value a position field ends up holding.
constexpr float stored(double v) {
    return static_cast<float>(v);
}

// P's graph line of the second walk: as wide as the first two when P is drawn alone, so it reads
// as one line with them; drawn with Q it keeps the thinner width it has, so Q's line shows along
// both of its sides.
inline constexpr int loneSecondStretchWidth = 5;
inline constexpr int sharedSecondStretchWidth = 3;

// The elapsed-time text for step i, always with one decimal: " 0.0", "0.1" ... "0.9", " 1.0".
// Below one minute the sign blank gives way to the leading "0".
std::string TimeLabel(int i);
