// What waiting costs on the real clock and event loop, and how faithful the display delay is.
//
//   WholeRun/speed:N  an automatic run of P and Q at display speed N with every switch ticked:
//                     wall time against 501 x N ms, and against 501 x N ms plus the steps' own
//                     work between the waits (steps_s); the process CPU time over wall time;
//                     the lesson's own timer events (wake-ups of a waiting run) per step.
//                     The waits take in the paints, which Qt makes while it serves events.
//   BareDelay/ms:N    200 waits of N ms with nothing to draw: the overshoot of one wait.
//   PauseIdle         a manual run waiting at its pause of 5.0 for five seconds: CPU over wall.
//   NestingLevel      the heap one level of nesting holds: runs pressed on top of one another
//                     to the limit, the heap in use before and after, over the levels.
//
// A run at 50 takes 25 s, the whole set under a minute; pick one figure with
// --benchmark_filter, e.g. --benchmark_filter=WholeRun/speed:20/ or --benchmark_filter=Pause.
#include "Delay.h"
#include "FaceButton.h"
#include "Form1.h"
#include "Lesson.h"
#include "QtEventSeam.h"
#include "Runs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool showWindow(Form1 &form, benchmark::State &state) {
    form.show();
    if (QTest::qWaitForWindowExposed(&form))
        return true;
    state.SkipWithError("the window never showed");
    return false;
}

// The real seam, counting its wake-ups (each one timer event of the lesson's own) and timing
// what the run does from a wake-up to its next wait: the steps' own drawing (markers, lines,
// boxes), which lies outside every wait.
class TimingSeam : public EventSeam {
public:
    TimingSeam() {
        real_.wake = [this] {
            ++wakes;
            woken_ = wallSeconds();
            late += woken_ - due_;
            if (wake)
                wake();
        };
    }
    std::uint32_t tickCount() override { return real_.tickCount(); }
    void wakeAfter(int ms) override {
        if (woken_ > 0)
            outside += wallSeconds() - woken_;
        woken_ = 0;
        due_ = wallSeconds() + ms / 1000.0;
        real_.wakeAfter(ms);
    }
    void beep() override { real_.beep(); }
    void reset() {
        outside = 0;
        late = 0;
        wakes = 0;
        woken_ = wallSeconds();
    }
    double outside = 0;
    // How much later than asked the wake-ups came, all told.
    double late = 0;
    int wakes = 0;

private:
    QtEventSeam real_;
    double woken_ = 0;
    double due_ = 0;
};

// Serves the event loop, as the program's own does, until every run has returned.
void untilTheRunsReturn(Lesson &lesson) {
    QEventLoop loop;
    QObject::connect(&lesson.runs(), &Runs::returned, &loop, [&] {
        if (lesson.runs().running() == 0)
            loop.quit();
    });
    if (lesson.runs().running() > 0)
        loop.exec();
}

void WholeRun(benchmark::State &state) {
    const int speed = int(state.range(0));
    TimingSeam seam;
    Lesson lesson(&seam);
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    form.Combo1->setCurrentText(QString::number(speed));
    if (!showWindow(form, state))
        return;
    const double asked = 501.0 * speed / 1000.0;
    for (auto _ : state) {
        const double wall0 = wallSeconds(), cpu0 = cpuSeconds(), drawing0 = threadCpuSeconds();
        seam.reset();
        form.Command2->click();
        untilTheRunsReturn(lesson);
        const double wall = wallSeconds() - wall0, cpu = cpuSeconds() - cpu0;
        const double drawing = threadCpuSeconds() - drawing0;
        const double steps = seam.outside;
        state.SetIterationTime(wall);
        state.counters["wall_s"] = wall;
        state.counters["asked_s"] = asked;
        state.counters["cpu_share_pct"] = 100.0 * cpu / wall;
        state.counters["drawing_s"] = drawing;
        state.counters["wall_vs_asked_pct"] = 100.0 * (wall - asked) / asked;
        state.counters["timer_events_per_step"] = seam.wakes / 501.0;
        state.counters["late_ms_per_wake"] = seam.wakes ? 1000.0 * seam.late / seam.wakes : 0;
        // Faithful waits: the run lasts the asked delays plus its own steps' work, which is done
        // between the waits; what remains is what the waits overshoot.
        state.counters["steps_s"] = steps;
        state.counters["wall_vs_asked_and_steps_pct"] = 100.0 * (wall - asked - steps) / asked;
    }
}

// Waits of the real seam alone, with nothing to draw: what one wait overshoots its count.
void BareDelay(benchmark::State &state) {
    const int ms = int(state.range(0));
    QtEventSeam seam;
    const int waits = 200;
    for (auto _ : state) {
        QEventLoop loop;
        int done = 0;
        Delay delay(seam.tickCount(), ms);
        seam.wake = [&] {
            if (const std::int32_t left = delay.remaining(seam.tickCount()); left > 0) {
                seam.wakeAfter(left);
                return;
            }
            if (++done == waits) {
                loop.quit();
                return;
            }
            delay = Delay(seam.tickCount(), ms);
            seam.wakeAfter(ms);
        };
        const double wall0 = wallSeconds(), cpu0 = cpuSeconds();
        seam.wakeAfter(ms);
        loop.exec();
        const double wall = wallSeconds() - wall0, cpu = cpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["overshoot_ms_per_wait"] = wall * 1000.0 / waits - ms;
        state.counters["cpu_share_pct"] = 100.0 * cpu / wall;
    }
}

void PauseIdle(benchmark::State &state) {
    const int idleMs = 5000;
    Lesson lesson;
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    form.Combo1->setCurrentText(QStringLiteral("0"));
    if (!showWindow(form, state))
        return;
    for (auto _ : state) {
        double wall0 = 0, cpu0 = 0, wall = 0, cpu = 0;
        // At speed 0 the run reaches its pause of 5.0 long before the first timer fires.
        QTimer::singleShot(300, [&] {
            wall0 = wallSeconds();
            cpu0 = cpuSeconds();
        });
        // Then "次" at every pause until the run ends.
        QTimer next;
        QObject::connect(&next, &QTimer::timeout, [&] { form.Command6->click(); });
        QTimer::singleShot(300 + idleMs, [&] {
            wall = wallSeconds() - wall0;
            cpu = cpuSeconds() - cpu0;
            next.start(10);
        });
        form.Command4->click();
        untilTheRunsReturn(lesson);
        state.SetIterationTime(wall);
        state.counters["idle_wall_s"] = wall;
        state.counters["idle_cpu_s"] = cpu;
        state.counters["cpu_share_pct"] = 100.0 * cpu / wall;
    }
}

// A clock that stands still and a wake-up that never comes: every run pressed stays in its
// first wait.
class FrozenSeam : public EventSeam {
public:
    std::uint32_t tickCount() override { return 0; }
    void wakeAfter(int) override {}
    void beep() override {}
};

#if defined(__GLIBC__)
void NestingLevel(benchmark::State &state) {
    FrozenSeam seam;
    Lesson lesson(&seam);
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    form.Combo1->setCurrentText(QStringLiteral("20"));
    const int levels = int(Runs::nestingLimit);
    for (auto _ : state) {
        // One run first, so what the first step of a run sets up once is not counted.
        form.Command2->click();
        const std::size_t before = mallinfo2().uordblks;
        for (int k = 1; k < levels; ++k)
            form.Command2->click();
        const std::size_t after = mallinfo2().uordblks;
        state.counters["levels"] = lesson.runs().running();
        state.counters["bytes_per_level"] = double(after - before) / (levels - 1);
        // Esc: every run ends at the next wake-up.
        lesson.runs().stopAll();
        seam.wake();
        state.counters["left"] = lesson.runs().running();
    }
}
BENCHMARK(NestingLevel)->Iterations(1);
#endif

} // namespace

BENCHMARK(WholeRun)
    ->ArgName("speed")
    ->Arg(5)
    ->Arg(20)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BareDelay)
    ->ArgName("ms")
    ->Arg(5)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(PauseIdle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
