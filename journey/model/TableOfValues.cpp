#include "TableOfValues.h"

#include "StandingSentence.h"

#include <cstdlib>

namespace {

// One row is five minutes, fifty steps of a tenth of a minute.
constexpr int stepsPerRow = TableOfValues::minutesPerRow * 10;

} // namespace

int TableOfValues::stepOf(int row) {
    return FirstWalk.first - row * stepsPerRow;
}

std::optional<int> TableOfValues::rowOf(int step) {
    const int walked = FirstWalk.first - step;
    if (walked < 0 || step < SecondWalk.last || walked % stepsPerRow != 0)
        return std::nullopt;
    return walked / stepsPerRow;
}

TableOfValues::Values TableOfValues::valuesOf(int row) {
    // Read off the markers' places exactly as the screen reader's sentence reads them, so the
    // table, the graph and the sentence never disagree.
    const int step = stepOf(row);
    const long long p = metresFromStart(PTop(step));
    const long long q = metresFromStart(QTop(step));
    return {row * minutesPerRow, p, q, std::llabs(metresBetween(PTop(step), QTop(step)))};
}

void TableOfValues::clear() {
    rows_ = {};
    highlighted_.reset();
    predicted_.reset();
    lastStep_.reset();
}

void TableOfValues::stepShown(Walkers walkers, int step) {
    lastStep_ = step;
    lastWalkers_ = walkers;
    const std::optional<int> row = rowOf(step);
    if (!row)
        return;
    rows_[*row] = {true, walkers == Walkers::PQ};
    highlighted_ = row;
    if (predicted_ == row)
        predicted_.reset();
}

void TableOfValues::graphDrawn(bool p, bool q) {
    for (Row &row : rows_)
        row = {p, q};
    highlighted_.reset();
    predicted_.reset();
    lastStep_.reset();
}

void TableOfValues::nextPressed() {
    if (!predicting_ || !lastStep_)
        return;
    // The first mark below the step shown last: from a pause, the next pause; between two marks
    // (an early press), the one the run is on its way to.
    const int walked = FirstWalk.first - *lastStep_;
    const int row = walked / stepsPerRow + 1;
    if (walked < 0 || row >= rowCount)
        return;
    predicted_ = row;
}

void TableOfValues::setPredicting(bool on) {
    predicting_ = on;
    if (!on)
        predicted_.reset();
}

std::string TableOfValues::text(int row, int column) const {
    const Values values = valuesOf(row);
    if (column == Minutes)
        return std::to_string(values.minutes);
    const Row &filled = rows_[row];
    const bool shown = column == P ? filled.p : column == Q ? filled.q : filled.p && filled.q;
    if (shown)
        return std::to_string(column == P ? values.p : column == Q ? values.q : values.gap);
    if (predicted_ == row) {
        const bool withQ = lastWalkers_ == Walkers::PQ;
        if (column == P || withQ)
            return "？";
    }
    return {};
}

bool TableOfValues::walked(Stretch stretch) const {
    // The rows of a stretch's start and end: the phases' first steps lie on marks.
    struct Span {
        int first, last;
        bool q;
    };
    const int start = 0, rest = *rowOf(Rest.first), secondWalk = *rowOf(SecondWalk.first),
              end = rowCount - 1;
    const Span span = stretch == Stretch::PFirstWalk    ? Span{start, rest, false}
                      : stretch == Stretch::PRest       ? Span{rest, secondWalk, false}
                      : stretch == Stretch::PSecondWalk ? Span{secondWalk, end, false}
                                                        : Span{start, end, true};
    for (int row = span.first; row <= span.last; ++row) {
        if (!(span.q ? rows_[row].q : rows_[row].p))
            return false;
    }
    return true;
}
