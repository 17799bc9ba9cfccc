// The cost of one step of a run: the display update of every control a step writes, with every
// switch ticked, and the repaint of what it changed, as the next pass of events paints it.
// Prints the median, 95th percentile and worst step in milliseconds. The window is the designed
// 1024 x 687, or the full screen of a 1920 x 1080 projector or a 3840 x 2160 display, the lesson
// scaled to fit; with the side panel open, the designed whole is 1221 x 687. Each step is told
// to what follows the display as a run tells it, so the panel's table fills its rows.
#include "ApplyStepFrame.h"
#include "ClientOfWidth.h"
#include "Form1.h"
#include "HeldRepaints.h"
#include "Lesson.h"
#include "Percentile.h"
#include "SidePanelControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// range(0): 1 for both walkers, 0 for P alone; range(1): the client width (1024, 1221, 1920,
// 3840), at the 16:9 height of that width, or 687 at a designed width; range(2): 1 with the side
// panel open. One iteration is a whole run's 501 steps.
void StepWithRepaint(benchmark::State &state) {
    const Walkers walkers = state.range(0) == 1 ? Walkers::PQ : Walkers::P;
    const int width = int(state.range(1));
    Lesson lesson;
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    const bool panel = state.range(2) == 1;
    lesson.sidePanel().setOpen(panel);
    form.resize(clientOfWidth(width));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window never showed");
        return;
    }
    PaintCounter counter;
    QApplication::instance()->installEventFilter(&counter);
    std::vector<double> perStep;
    perStep.reserve(501 * 16);
    int steps = 0;
    for (auto _ : state) {
        double run = 0;
        for (const JourneyPhase phase : journeyPhases) {
            for (int i = phase.first; i >= phase.last; --i) {
                const auto start = std::chrono::steady_clock::now();
                {
                    // As a run shows a step: its repaints asked for together as it waits.
                    const HeldRepaints held;
                    applyStepFrame(form, stepFrame(walkers, phase, i, switchesOf(form)));
                    emit form.stepShown(walkers, i);
                }
                QCoreApplication::processEvents();
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                perStep.push_back(took.count());
                run += took.count();
                ++steps;
            }
        }
        state.SetIterationTime(run / 1000.0);
    }
    state.counters["median_ms_per_step"] = percentile(perStep, 0.5);
    state.counters["p95_ms_per_step"] = percentile(perStep, 0.95);
    state.counters["worst_ms_per_step"] = percentile(perStep, 1.0);
    state.counters["paints_per_step"] = double(counter.paints) / std::max(steps, 1);
    state.SetLabel(
        std::string(walkers == Walkers::PQ ? "P and Q, every switch" : "P alone, every switch") +
        (panel ? ", side panel open" : ""));
}

} // namespace

BENCHMARK(StepWithRepaint)
    ->ArgNames({"both_walkers", "client_width", "side_panel"})
    ->Args({1, 1024, 0})
    ->Args({0, 1024, 0})
    ->Args({1, 1920, 0})
    ->Args({1, 3840, 0})
    ->Args({1, 1221, 1})
    ->Args({1, 1920, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
