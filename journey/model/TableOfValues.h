#pragma once

#include "JourneyModel.h"

#include <array>
#include <optional>
#include <string>

// The table of values beside the graph: one row for every five minutes of the walk, each walker's
// distance from the school and the gap between them, filled in as the display passes each mark.
// It follows what the window shows (the steps of runs, the instant graph, every reset) and says
// what each cell reads; it draws nothing.
class TableOfValues {
public:
    static constexpr int rowCount = 11; // x = 0, 5, ..., 50 minutes
    static constexpr int minutesPerRow = 5;
    enum Column { Minutes, P, Q, Gap };
    static constexpr int columnCount = 4;

    // The story's numbers of a row: minutes, and metres from the school and between the two.
    struct Values {
        int minutes;
        long long p, q, gap;
    };
    static Values valuesOf(int row);
    // The step of a run that shows a row's time, and the row a step shows (none between marks).
    static int stepOf(int row);
    static std::optional<int> rowOf(int step);

    // A stretch of the walk that a formula describes.
    enum class Stretch { PFirstWalk, PRest, PSecondWalk, QWalk };

    // Every reset of the screen: nothing is filled, nothing highlighted, nothing predicted.
    void clear();
    // A run has shown step `step` of `walkers`: a step at a mark fills its row and becomes the
    // time shown last.
    void stepShown(Walkers walkers, int step);
    // The instant graph has drawn the whole graph of the walkers chosen: every row is filled for
    // them, and no time is shown.
    void graphDrawn(bool p, bool q);
    // "次" was pressed: with predicting on, the row of the mark the run walks towards reads "？"
    // until the run shows that mark.
    void nextPressed();
    // The 予想 switch; turned off, a "？" waiting for its mark goes.
    void setPredicting(bool on);
    bool predicting() const { return predicting_; }

    // What a cell reads: the minutes always, a walker's metres once filled for that walker, the
    // gap once filled for both, "？" where a prediction is asked for, else nothing.
    std::string text(int row, int column) const;
    // The row of the time shown last, if a run has shown a mark since the last reset.
    std::optional<int> highlighted() const { return highlighted_; }
    std::optional<int> predictedRow() const { return predicted_; }
    // Whether a stretch has been walked: its walker's rows from its start to its end are filled.
    bool walked(Stretch stretch) const;

private:
    struct Row {
        bool p = false, q = false;
    };
    std::array<Row, rowCount> rows_{};
    std::optional<int> highlighted_;
    std::optional<int> predicted_;
    std::optional<int> lastStep_;      // the step shown last since the last reset
    Walkers lastWalkers_ = Walkers::P; // who walked in it
    bool predicting_ = false;
};
