#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the walkers stand, in the words a screen reader speaks. Distances are read off the
// graph's scale from the markers' tops on the map; everything is whole metres, taken down.

// Metres from the school of a walker whose marker stands at `top`: the start line is the graph's
// origin and the distance axis gives 800 m to every 100 px.
long long metresFromStart(double top);

// The gap between P ahead and Q behind, in whole metres taken down: the number the gap value
// box shows at the same step.
long long metresBetween(double pTop, double qTop);

// "15.0分：Ｐさん 1200 m、Ｑさん 960 m、差 240 m", or "15.0分：Ｐさん 1200 m" for P alone
// (no `qTop`). `timeText` is the time as the time box shows it; its sign blank is dropped.
std::string standingSentence(std::string_view timeText, double pTop, std::optional<double> qTop);

// The sentence of step i of a run, of both walkers or of P alone.
std::string standingSentenceAt(int i, bool withQ);
