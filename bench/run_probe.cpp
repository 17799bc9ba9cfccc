// What a run costs as a whole process, beside the floor of waking and painting at all
// (AnimationFloor.h). One measure per start, so that bench/run can interleave the lesson's starts
// with the floor's:
//
//   run_probe lesson SPEED WIDTH HEIGHT  one automatic run of P and Q at display speed SPEED with
//                                        every switch ticked, in a window of that size
//   run_probe floor WIDTH HEIGHT         the animation floor's 500 steps in a window of that size
//       both print "wall_s", "cpu_s" and "cpu_share_pct": the process's CPU time over the wall
//       time from the press (or the floor's start) to the run's return (or its last step)
//   run_probe at-zero N                  N whole runs of P and Q at "0" with every switch ticked
//                                        (after one more that is not counted), each from the
//                                        press to its last frame painted; prints "run_ms" each
//
// Each begins once the first frame has been painted and the window has then been left quiet.
#include "AnimationFloor.h"
#include "BenchPlatform.h"
#include "FaceButton.h"
#include "FirstFrameApplication.h"
#include "Form1.h"
#include "Lesson.h"
#include "LessonApplication.h"
#include "RunPress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

// Long enough for the first frame's follow-up work and the heap's trim after a run to be over.
constexpr int quietMs = 700;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The clocks at a start, and the figures at the end.
struct Span {
    double wall0 = wallSeconds(), cpu0 = cpuSeconds();

    [[noreturn]] void report() const {
        const double wall = wallSeconds() - wall0, cpu = cpuSeconds() - cpu0;
        std::printf("wall_s %.6f\ncpu_s %.6f\ncpu_share_pct %.4f\n", wall, cpu, 100.0 * cpu / wall);
        std::fflush(stdout);
        // Nothing to tear down: the figures are taken.
        std::_Exit(0);
    }
};

void prepareLesson(Lesson &lesson, const char *speed, int width, int height) {
    Form1 &form = lesson.form();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    form.Combo1->setCurrentText(QString::fromUtf8(speed));
    form.resize(width, height);
}

int usage() {
    std::fprintf(stderr, "usage: run_probe lesson SPEED WIDTH HEIGHT | floor WIDTH HEIGHT | "
                         "at-zero N\n");
    return 2;
}

int lessonRun(FirstFrameApplication &app, const char *speed, int width, int height) {
    prepareLessonApplication();
    Lesson lesson;
    prepareLesson(lesson, speed, width, height);
    std::optional<Span> span;
    app.watch(&lesson.form(), [&] {
        QTimer::singleShot(quietMs, [&] {
            span.emplace();
            pressRun(lesson, *lesson.form().Command2, [&] { span->report(); });
        });
    });
    lesson.form().show();
    return app.exec();
}

int floorRun(FirstFrameApplication &app, int width, int height) {
    AnimationFloor floor;
    floor.resize(width, height);
    std::optional<Span> span;
    app.watch(&floor, [&] {
        QTimer::singleShot(quietMs, [&] {
            span.emplace();
            floor.start([&] { span->report(); });
        });
    });
    floor.show();
    return app.exec();
}

int runsAtZero(FirstFrameApplication &app, int counted) {
    prepareLessonApplication();
    Lesson lesson;
    prepareLesson(lesson, "0", 1024, 687);
    Form1 &form = lesson.form();
    int run = 0;
    double pressed = 0, returnedAt = 0, painted = 0;
    bool waitingForFrame = false;
    // The run's last frame: painted before it returns, or the first one after.
    app.everyFrame(&form, [&] {
        if (waitingForFrame) {
            painted = wallSeconds();
            waitingForFrame = false;
        }
    });
    std::function<void()> next = [&] {
        if (run > counted) {
            std::fflush(stdout);
            std::_Exit(0);
        }
        pressed = wallSeconds();
        painted = 0;
        pressRun(lesson, *form.Command2, [&] {
            returnedAt = wallSeconds();
            waitingForFrame = true;
            QTimer::singleShot(quietMs, [&] {
                waitingForFrame = false;
                const double end = painted > 0 ? painted : returnedAt;
                if (run > 0)
                    std::printf("run_ms %.4f\n", (end - pressed) * 1000.0);
                ++run;
                next();
            });
        });
    };
    app.watch(&form, [&] { QTimer::singleShot(quietMs, [&] { next(); }); });
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    useOffscreenUnlessAsked();
    FirstFrameApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "lesson") == 0)
        return lessonRun(app, argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "floor") == 0)
        return floorRun(app, std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "at-zero") == 0)
        return runsAtZero(app, std::atoi(argv[2]));
    return usage();
}
