#include "StandingSentence.h"

#include "JourneyModel.h"

#include <cmath>

namespace {

constexpr double metresPerPixel = 800.0 / 100.0;

// A marker's top is a whole number of fifths of a pixel, so a distance is a whole number of
// fifths of 8 m: exact whole metres come out within rounding of single precision (well under a
// millimetre), and every other value lies at least 0.2 m from a whole metre. The allowance
// keeps a whole metre from being taken down to the one below it.
constexpr double wholeMetreAllowance = 1e-3;

long long takenDown(double metres) {
    return static_cast<long long>(std::floor(metres + wholeMetreAllowance));
}

// Metres before taking down: a gap is taken down once, from the difference.
double metresAt(double top) {
    const double startTop = PTop(FirstWalk.first);
    return (GraphY(startTop) - GraphY(top)) * metresPerPixel;
}

} // namespace

long long metresFromStart(double top) {
    return takenDown(metresAt(top));
}

long long metresBetween(double pTop, double qTop) {
    return takenDown(metresAt(pTop) - metresAt(qTop));
}

std::string standingSentence(std::string_view timeText, double pTop, std::optional<double> qTop) {
    const auto first = timeText.find_first_not_of(' ');
    const std::string_view time =
        first == std::string_view::npos ? std::string_view{} : timeText.substr(first);
    std::string sentence =
        std::string(time) + "分：Ｐさん " + std::to_string(metresFromStart(pTop)) + " m";
    if (qTop) {
        sentence += "、Ｑさん " + std::to_string(metresFromStart(*qTop)) + " m、差 " +
                    std::to_string(metresBetween(pTop, *qTop)) + " m";
    }
    return sentence;
}

std::string standingSentenceAt(int i, bool withQ) {
    return standingSentence(TimeLabel(i), PTop(i),
                            withQ ? std::optional<double>(QTop(i)) : std::nullopt);
}
