// The cost of one step of a run: the display update of every control a step writes, with every
// switch ticked, and the repaint of what it changed, as the next pass of events paints it.
// Prints the median, 95th percentile and worst step in milliseconds. The window is the designed
// 1024 x 687, or the full screen of a 1920 x 1080 projector or a 3840 x 2160 display, the lesson
// scaled to fit.
#include "ApplyStepFrame.h"
#include "Form1.h"
#include "Lesson.h"

#include <QApplication>
#include <QCheckBox>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(p * double(values.size())));
    return values[at];
}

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

// range(0): 1 for both walkers, 0 for P alone; range(1): the client width (1024, 1920, 3840),
// at the 16:9 height of that width, or 687 at the designed width. One iteration is a whole run's
// 501 steps.
void StepWithRepaint(benchmark::State &state) {
    const Walkers walkers = state.range(0) == 1 ? Walkers::PQ : Walkers::P;
    const int width = int(state.range(1));
    Lesson lesson;
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    form.resize(width, width == 1024 ? 687 : width * 9 / 16);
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
                applyStepFrame(form, stepFrame(walkers, phase, i, switchesOf(form)));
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
    state.SetLabel(walkers == Walkers::PQ ? "P and Q, every switch" : "P alone, every switch");
}

} // namespace

BENCHMARK(StepWithRepaint)
    ->ArgNames({"both_walkers", "client_width"})
    ->Args({1, 1024})
    ->Args({0, 1024})
    ->Args({1, 1920})
    ->Args({1, 3840})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
