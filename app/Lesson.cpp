#include "Lesson.h"

#include "BoardSaver.h"
#include "ClassroomKeys.h"
#include "DesignedWindowSize.h"
#include "DrawAxes.h"
#include "FaceButton.h"
#include "Form1.h"
#include "GraphCanvas.h"
#include "HeapTrimmer.h"
#include "InitialScreen.h"
#include "PanelPenButtons.h"
#include "Pen.h"
#include "QtEventSeam.h"
#include "Runs.h"
#include "SchemeControl.h"
#include "SidePanel.h"
#include "SidePanelControl.h"
#include "SpokenInkSteps.h"
#include "StoryTime.h"
#include "Switches.h"
#include "TimeControls.h"

#include <QCheckBox>
#include <QSlider>

#include <QCoreApplication>

void Lesson::moveThroughTimeWith(TimeControls &controls) {
    StoryTime *time = storyTime_.get();
    QObject::connect(controls.back, &QPushButton::clicked, time, &StoryTime::back);
    QObject::connect(controls.forward, &QPushButton::clicked, time, &StoryTime::forward);
    QObject::connect(&controls, &TimeControls::slid, time, &StoryTime::show);
    QObject::connect(time, &StoryTime::momentChanged, &controls, &TimeControls::follow);
    QObject::connect(time, &StoryTime::moved, &controls, &TimeControls::describe);
    keys_->keepArrowsIn(controls.slider);
    controls.follow(time->stepShown());
}

void quitNow() {
    // Runs wait as values, not on the call stack, so the event loop returns at once and the
    // program unwinds as usual.
    QCoreApplication::exit(0);
}

Lesson::Lesson(EventSeam *seam)
    : quit(quitNow), ownSeam_(seam ? nullptr : std::make_unique<QtEventSeam>()),
      seam_(seam ? seam : ownSeam_.get()), form_(std::make_unique<Form1>()) {
    Form1 &f = *form_;
    // Load: coordinates are pixels throughout, so there is no unit to set.
    DrawAxes(f);
    runs_ = std::make_unique<Runs>(f, *seam_);
    pen_ = std::make_unique<Pen>(f);
    InitialScreen(f);
    windowSize_ = new DesignedWindowSize(f);
    saver_ = std::make_unique<BoardSaver>(f);
    new SpokenInkSteps(pen_->history(), *f.graph());
    keys_ = std::make_unique<ClassroomKeys>(f, *runs_, *windowSize_, pen_->history(), *saver_);
    storyTime_ = std::make_unique<StoryTime>(f, *runs_);
    keys_->moveThroughTime(*storyTime_);
    sidePanel_ = std::make_unique<SidePanelControl>(f);
    QObject::connect(sidePanel_.get(), &SidePanelControl::panelMade, storyTime_.get(),
                     [this](SidePanel *panel) {
                         moveThroughTimeWith(*panel->time);
                         new PanelPenButtons(*panel, pen_->history(), *saver_);
                         keys_->watchButtons(panel);
                     });
    schemeControl_ = std::make_unique<SchemeControl>(f, *sidePanel_);
    QObject::connect(
        &f, &Form1::schemeChanged, &runs_->standing(),
        [this](const DisplayScheme &scheme) { runs_->standing().schemeShown(scheme.name); });
    // A finger held on the graph area is timed by the runs' clock.
    f.graph()->setClock([this] { return seam_->tickCount(); });
#if defined(__GLIBC__)
    // Only glibc keeps freed pages that a trim can hand back.
    trimmer_ = std::make_unique<HeapTrimmer>(*runs_, HeapTrimmer::returnFreedPages);
#endif

    QObject::connect(f.Command3, &QPushButton::clicked, &f, [&f] { InitialScreen(f); });
    QObject::connect(f.Check1, &QCheckBox::clicked, &f, [&f] { Check1Click(f); });
    QObject::connect(f.Check2, &QCheckBox::clicked, &f, [&f] { Check2Click(f); });
    QObject::connect(f.Check3, &QCheckBox::clicked, &f, [&f] { Check3Click(f); });
    QObject::connect(f.Check4, &QCheckBox::clicked, &f, [&f] { Check4Click(f); });
    QObject::connect(f.Check6, &QCheckBox::clicked, &f, [&f] { Check6Click(f); });
    QObject::connect(f.end, &QPushButton::clicked, &f, [this] { quit(); });
    QObject::connect(&f, &Form1::onClose, &f, [this] { quit(); });
}

Lesson::~Lesson() = default;
