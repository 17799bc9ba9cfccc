#pragma once

#include "ShowMoment.h"

#include <QObject>

#include <optional>

class Form1;
class Runs;

// Moving through the story's time: back and forth between the five-minute marks, to the start or
// the end, or to any moment. It follows what the window shows (each step a run shows, the instant
// graph, every reset), so a move goes from the moment shown last, of the walkers shown last.
// With no run going a move shows the moment; at a manual pause it moves the pause to a mark,
// from which "次" goes on; while a run steps, and before anything has been shown, it does
// nothing. After every move a screen reader hears the moment's sentence.
class StoryTime : public QObject {
    Q_OBJECT
public:
    StoryTime(Form1 &form, Runs &runs);

    // The mark before and after the moment shown, and the start and the end of the walk.
    void back();
    void forward();
    void toStart();
    void toEnd();
    // Any step of the walk (600 to 100), with no run going; otherwise the moment shown stays,
    // and is told again to what follows it.
    void show(int step);

    // Whether a move would do anything now: something has been shown, and no run steps.
    bool canMove() const;
    // The step shown last, if anything has been shown since the last reset.
    std::optional<int> stepShown() const {
        return shown_ ? std::optional<int>(step_) : std::nullopt;
    }

signals:
    // The step the window shows now: after a move, a run's step at a mark, a run's return; nothing
    // shown after a reset.
    void momentChanged(std::optional<int> step);
    // A move has shown a moment; its sentence, as a screen reader hears it.
    void moved(const QString &sentence);

private:
    // Moves to a mark: the pause on top, or the window with no run going.
    void toMark(int mark);
    void display(int step);

    Form1 &form_;
    Runs &runs_;
    std::optional<Shown> shown_;
    int step_ = 600;
    // Set while a move itself raises the signals a run would.
    bool moving_ = false;
};
