#pragma once

#include <functional>
#include <memory>

class BoardSaver;
class ClassroomKeys;
class DesignedWindowSize;
class EventSeam;
class Form1;
class HeapTrimmer;
class Pen;
class Runs;
class SchemeControl;
class SidePanelControl;
class StoryTime;
class TimeControls;

// Start-up and wiring: builds the window, connects each control's events to the handlers of the
// subsystem they belong to, and runs the window's Load (axes, then the initial screen).
class Lesson {
public:
    // The runs wait through `seam`; without one they wait on the real clock and event loop.
    explicit Lesson(EventSeam *seam = nullptr);
    ~Lesson();

    Form1 &form() const { return *form_; }
    EventSeam &seam() const { return *seam_; }
    Runs &runs() const { return *runs_; }
    ClassroomKeys &keys() const { return *keys_; }
    SidePanelControl &sidePanel() const { return *sidePanel_; }
    Pen &pen() const { return *pen_; }
    BoardSaver &saver() const { return *saver_; }
    SchemeControl &schemeControl() const { return *schemeControl_; }
    StoryTime &storyTime() const { return *storyTime_; }
    // The size the window opens at (main asks for it before showing the window) and Ctrl+0
    // gives back.
    DesignedWindowSize &windowSize() const { return *windowSize_; }

    // What "終了" and the close box do; ends the program's event loop with status 0 unless a
    // test replaces it.
    std::function<void()> quit;

private:
    // The side panel's ◀, ▶ and slider, once the panel is made.
    void moveThroughTimeWith(TimeControls &controls);

    std::unique_ptr<EventSeam> ownSeam_;
    EventSeam *seam_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<Runs> runs_;
    std::unique_ptr<StoryTime> storyTime_;
    std::unique_ptr<Pen> pen_;
    std::unique_ptr<BoardSaver> saver_;
    DesignedWindowSize *windowSize_; // the window's child
    std::unique_ptr<ClassroomKeys> keys_;
    std::unique_ptr<SidePanelControl> sidePanel_;
    std::unique_ptr<SchemeControl> schemeControl_;
    std::unique_ptr<HeapTrimmer> trimmer_;
};

// Ends the program's event loop with exit status 0, however many runs wait.
void quitNow();
