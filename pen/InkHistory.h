#pragma once

#include "SurfaceInk.h"

#include <QObject>

#include <cstddef>
#include <deque>
#include <vector>

class GraphCanvas;

// The steps of the writing on the graph area that can be taken back and done again: a stroke (a
// press to release of the pen or eraser that drew something) or a wipe. The writing itself stays
// in the surface's `SurfaceInk`, in designed pixels, so a step undone after a change of scale
// comes back exactly: a stroke step is only where its strokes begin, and a wipe keeps the writing
// it took off. While the pen is down, undo and redo wait for it to lift.
class InkHistory : public QObject {
    Q_OBJECT
public:
    // The oldest steps are forgotten beyond this many (their writing stays on the board).
    static constexpr std::size_t stepLimit = 500;
    // The same once the wiped writing it keeps passes this many lines (about 34 MiB of thick
    // strokes): every wipe keeps a whole board.
    static constexpr std::size_t keptLineLimit = 200'000;

    explicit InkHistory(GraphCanvas &graph, QObject *parent = nullptr);

    // The pen or eraser goes down, and lifts again.
    void pressed();
    void released();
    // The writing is wiped off (a stroke being drawn ends first, as a step of its own).
    void wipe();

    enum class Done { nothing, stroke, wipe, waiting };
    // What the step undone or redone was; `waiting` while the pen is down.
    Done undo();
    Done redo();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }
    // The lines the wipes of the history keep.
    std::size_t keptLines() const;

signals:
    // Whether there is something to undo or redo may have changed.
    void changed();
    // A step was undone or redone, now or when the pen lifted.
    void undone(InkHistory::Done step);
    void redone(InkHistory::Done step);

private:
    struct Step {
        bool wipe = false;
        std::size_t firstStroke = 0; // a stroke step's first stroke on the surface
        SurfaceInk ink;              // what a wipe took off, or what an undone stroke drew
    };
    void endStroke();
    void push(Step step);
    Done undoNow();
    Done redoNow();

    GraphCanvas &graph_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    bool down_ = false;
    std::size_t strokeFirst_ = 0; // the first stroke of the one being drawn
    std::size_t linesBefore_ = 0; // the lines on the surface when the pen went down
    // Undo (true) and redo (false) pressed while the pen was down, in order.
    std::vector<bool> waiting_;
};
