// Start-up of the lesson as a teacher meets it: from before its process exists to the first
// frame of the window painted. Starts itself `--repetitions N` times (default 21) as the lesson
// would start, each time followed by a start of the same-widgets window (SameWidgetsWindow.h),
// and prints per start the time and the peak resident memory at the first frame:
// "startup_ms 84.2", "startup_peak_kib 41000", "reference_ms 70.1", "reference_peak_kib 36000".
//
// The clock is CLOCK_MONOTONIC, which parent and child share: the parent reads it just before
// spawning, the child right after its first frame, and writes that reading to the pipe with the
// peak it has reached (VmHWM). `--child -1` and `--reference-child -1` start one window and end
// at its first frame reporting nothing, to be counted from outside (bench/run counts the
// instructions of such a start under callgrind).
#include "BenchPlatform.h"
#include "FaceCheck.h"
#include "FirstFrameApplication.h"
#include "Form1.h"
#include "Lesson.h"
#include "LessonApplication.h"
#include "SameWidgetsWindow.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

extern char **environ;

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The peak resident memory of this process so far, in KiB; -1 when it cannot be read.
long peakResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// What the program's own main does before its window shows; or what a plain program does for
// the same-widgets window.
int childMain(int argc, char **argv, int reportFd, bool reference) {
    FirstFrameApplication app(argc, argv);
    if (reference)
        SameWidgetsWindow::prepareApplication();
    else
        prepareLessonApplication();

    auto report = [reportFd] {
        const std::string line =
            std::to_string(monotonicNs()) + " " + std::to_string(peakResidentKib()) + "\n";
        if (reportFd >= 0 && write(reportFd, line.data(), line.size()) < 0)
            std::_Exit(2);
        // Nothing to tear down: the figure is taken.
        std::_Exit(0);
    };
    if (reference) {
        SameWidgetsWindow window;
        app.watch(&window, report);
        window.show();
        return app.exec();
    }
    Lesson lesson;
    app.watch(&lesson.form(), report);
    // The program sizes its window to the screen first; the offscreen screen (800 x 600) would
    // shrink it, and a teacher's screen holds the designed window, which is measured.
    lesson.form().show();
    FaceCheck::reportMissingFace(lesson.form());
    return app.exec();
}

struct Start {
    double ms = -1; // from just before the spawn to the child's first frame; < 0: it failed
    long peakKib = -1;
};

Start oneStart(const char *self, bool reference) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const std::string fdText = std::to_string(pipeFds[1]);
    char child[] = "--child";
    char referenceChild[] = "--reference-child";
    std::string fdArg = fdText;
    char *argv[] = {const_cast<char *>(self), reference ? referenceChild : child, fdArg.data(),
                    nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const long long start = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return {};
    }
    char text[64] = {};
    std::size_t length = 0;
    for (;;) {
        const ssize_t got = read(pipeFds[0], text + length, sizeof text - 1 - length);
        if (got > 0) {
            length += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (length == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    char *rest = nullptr;
    const long long painted = std::strtoll(text, &rest, 10);
    return {static_cast<double>(painted - start) / 1e6, std::strtol(rest, nullptr, 10)};
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argc, argv, std::atoi(argv[2]), false);
    if (argc == 3 && std::strcmp(argv[1], "--reference-child") == 0)
        return childMain(argc, argv, std::atoi(argv[2]), true);

    int repetitions = 21;
    if (argc == 3 && std::strcmp(argv[1], "--repetitions") == 0)
        repetitions = std::max(1, std::atoi(argv[2]));
    // Set before the children are spawned, so they inherit it.
    useOffscreenUnlessAsked();
    // /proc/self/exe, not argv[0]: the probe may have been started through a relative path.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::fprintf(stderr, "startup_probe: cannot find its own program\n");
        return 1;
    }
    // Side by side in one run, so both see the same machine at the same moment.
    for (int k = 0; k < repetitions; ++k) {
        for (const bool reference : {false, true}) {
            const Start start = oneStart(self, reference);
            if (start.ms < 0) {
                std::fprintf(stderr, "startup_probe: start %d failed\n", k + 1);
                return 1;
            }
            const char *name = reference ? "reference" : "startup";
            std::printf("%s_ms %.3f\n%s_peak_kib %ld\n", name, start.ms, name, start.peakKib);
            std::fflush(stdout);
        }
    }
    return 0;
}
