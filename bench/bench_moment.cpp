// The cost of showing a moment of the story: every moment of the walk shown in a shuffled order
// (so each move clears what a moment far from it left), with every switch ticked, and the
// repaint of what changed, as the next pass of events paints it. Prints the median and the worst
// moment in milliseconds, at the designed 1024 x 687 and full screen at 1920 x 1080 and
// 3840 x 2160, the lesson scaled to fit.
#include "ClientOfWidth.h"
#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "Percentile.h"
#include "StoryTime.h"

#include <QApplication>
#include <QCheckBox>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

// range(0): the client width, at the 16:9 height of that width, or 687 at 1024. One iteration
// is every one of the 501 moments.
void ShowMoment(benchmark::State &state) {
    const int width = int(state.range(0));
    Lesson lesson;
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    form.resize(clientOfWidth(width));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window never showed");
        return;
    }
    // The instant graph of both walkers: from then on any moment can be shown.
    form.Command7->click();
    QCoreApplication::processEvents();
    std::vector<int> steps;
    for (int i = FirstWalk.first; i >= SecondWalk.last; --i)
        steps.push_back(i);
    std::mt19937 shuffle(5);
    std::vector<double> perMoment;
    for (auto _ : state) {
        std::shuffle(steps.begin(), steps.end(), shuffle);
        double all = 0;
        for (int i : steps) {
            const auto start = std::chrono::steady_clock::now();
            lesson.storyTime().show(i);
            QCoreApplication::processEvents();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            perMoment.push_back(took.count());
            all += took.count();
        }
        state.SetIterationTime(all / 1000.0);
    }
    state.counters["median_ms_per_moment"] = percentile(perMoment, 0.5);
    state.counters["worst_ms_per_moment"] = percentile(perMoment, 1.0);
    state.SetLabel("P and Q, every switch");
}

} // namespace

BENCHMARK(ShowMoment)
    ->ArgNames({"client_width"})
    ->Arg(1024)
    ->Arg(1920)
    ->Arg(3840)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
