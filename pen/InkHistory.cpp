#include "InkHistory.h"

#include "GraphCanvas.h"

#include <utility>

InkHistory::InkHistory(GraphCanvas &graph, QObject *parent) : QObject(parent), graph_(graph) {}

void InkHistory::pressed() {
    if (down_)
        return;
    graph_.endStroke();
    down_ = true;
    strokeFirst_ = graph_.strokeCount();
    linesBefore_ = graph_.surfaceLines().size();
}

void InkHistory::endStroke() {
    // The last stroke stays open on the surface until the pen goes down again, drawn as the
    // lines it was drawn with; taking it off ends it first. A click that drew nothing is no step.
    if (graph_.surfaceLines().size() > linesBefore_)
        push({false, strokeFirst_, {}});
}

void InkHistory::released() {
    if (!down_)
        return;
    endStroke();
    down_ = false;
    const std::vector<bool> waiting = std::move(waiting_);
    waiting_.clear();
    std::vector<std::pair<bool, Done>> done;
    for (bool undo : waiting)
        done.emplace_back(undo, undo ? undoNow() : redoNow());
    // What follows the history (a button greyed, the focus moved on) settles before what was
    // done is told.
    emit changed();
    for (const auto &[undo, step] : done) {
        if (step == Done::nothing)
            continue;
        if (undo)
            emit undone(step);
        else
            emit redone(step);
    }
}

void InkHistory::wipe() {
    if (down_) {
        endStroke();
        // The pen may go on drawing after the wipe, as a stroke of its own.
        strokeFirst_ = 0;
        linesBefore_ = 0;
    }
    SurfaceInk taken = graph_.takeStrokes(0);
    if (!taken.empty())
        push({true, 0, std::move(taken)});
    emit changed();
}

void InkHistory::push(Step step) {
    redo_.clear();
    undo_.push_back(std::move(step));
    while (undo_.size() > stepLimit || (undo_.size() > 1 && keptLines() > keptLineLimit))
        undo_.pop_front();
    emit changed();
}

std::size_t InkHistory::keptLines() const {
    std::size_t lines = 0;
    for (const Step &step : undo_)
        lines += step.ink.lines().size();
    return lines;
}

InkHistory::Done InkHistory::undo() {
    if (down_) {
        if (waiting_.size() < stepLimit)
            waiting_.push_back(true);
        return Done::waiting;
    }
    const Done done = undoNow();
    if (done != Done::nothing) {
        emit changed();
        emit undone(done);
    }
    return done;
}

InkHistory::Done InkHistory::redo() {
    if (down_) {
        if (waiting_.size() < stepLimit)
            waiting_.push_back(false);
        return Done::waiting;
    }
    const Done done = redoNow();
    if (done != Done::nothing) {
        emit changed();
        emit redone(done);
    }
    return done;
}

InkHistory::Done InkHistory::undoNow() {
    if (undo_.empty())
        return Done::nothing;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    if (step.wipe) {
        // Everything drawn since the wipe has been undone before it: the surface is blank.
        graph_.putStrokes(std::move(step.ink));
        step.ink = {};
    } else {
        step.ink = graph_.takeStrokes(step.firstStroke);
    }
    const Done done = step.wipe ? Done::wipe : Done::stroke;
    redo_.push_back(std::move(step));
    return done;
}

InkHistory::Done InkHistory::redoNow() {
    if (redo_.empty())
        return Done::nothing;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    if (step.wipe) {
        step.ink = graph_.takeStrokes(0);
    } else {
        step.firstStroke = graph_.strokeCount();
        graph_.putStrokes(std::move(step.ink));
        step.ink = {};
    }
    const Done done = step.wipe ? Done::wipe : Done::stroke;
    undo_.push_back(std::move(step));
    return done;
}
