// Resident memory of the lesson: after start-up (first frame painted) and after 200 runs at
// speed "0" through the real window, the runs' buttons in turn: automatic P, automatic P and Q,
// manual P, manual P and Q ("次" pressed at every pause), the instant graph. Every switch is
// ticked, and every run is painted. The figures after runs are read once the window has been
// quiet for a moment. Prints "rss_start_kib N", "rss_after_runs_kib N", "rss_growth_kib N",
// "rss_growth_after_warmup_kib N" (from the end of the first 10 runs, two of each kind, which
// load code and fill caches once), and the same of the heap's live blocks ("heap_..."); with
// --trace also "rss_after_run K N" after every tenth run, read at once, to tell a one-time
// warm-up from steady growth.
#include "BenchPlatform.h"
#include "FaceButton.h"
#include "FirstFrameApplication.h"
#include "Form1.h"
#include "HeapTrimmer.h"
#include "Lesson.h"
#include "LessonApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in KiB (VmRSS: all resident pages; RssAnon: those not backed by
// a file, i.e. without the pages of the libraries' code); -1 when it cannot be read.
long statusKib(const std::string &field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

long residentKib() {
    return statusKib("VmRSS:");
}

// Bytes of the heap in live blocks: tells memory the program holds from pages the allocator
// keeps.
long liveHeapKib() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

} // namespace

int main(int argc, char **argv) {
    useOffscreenUnlessAsked();
    FirstFrameApplication app(argc, argv);
    prepareLessonApplication();
    const int runs = 200;
    const int warmupRuns = 10;
    const bool trace = argc > 1 && std::string(argv[1]) == "--trace";

    Lesson lesson;
    lesson.quit = [] {};
    Form1 &form = lesson.form();
    for (QCheckBox *box : form.indicatorSwitches())
        box->setChecked(true);
    form.Combo1->setCurrentText(QStringLiteral("0"));

    // A manual run blocks on the event queue at its pauses; this stands in for the teacher.
    QTimer teacher;
    QObject::connect(&teacher, &QTimer::timeout, [&form] {
        if (form.Command6->isEnabled())
            form.Command6->click();
    });
    teacher.start(0);

    FaceButton *const buttons[] = {form.Command1, form.Command2, form.Command4, form.Command5,
                                   form.Command7};
    int played = 0;
    auto play = [&](int count) {
        for (; count > 0; --count, ++played) {
            buttons[played % 5]->click();
            QCoreApplication::processEvents();
            if (trace && ((played + 1) % 10 == 0 || played < 10))
                std::printf("rss_after_run %d %ld anon %ld heap %ld\n", played + 1, residentKib(),
                            statusKib("RssAnon:"), liveHeapKib());
        }
    };
    // Figures are read once the window has been left quiet after its runs, as between two runs
    // in class, when it hands back the pages its runs left free.
    const int quietMs = HeapTrimmer::defaultQuietMs + 250;

    long startKib = -1;
    long startHeapKib = -1;
    long startAnonKib = -1;
    long warmKib = -1;
    auto report = [&] {
        const long afterKib = residentKib();
        const long afterHeapKib = liveHeapKib();
        const long afterAnonKib = statusKib("RssAnon:");
        std::printf("rss_start_kib %ld\nrss_after_runs_kib %ld\nrss_growth_kib %ld\n", startKib,
                    afterKib, afterKib - startKib);
        std::printf("rss_growth_after_warmup_kib %ld\n", afterKib - warmKib);
        // Resident pages that are not library code read in on first use.
        std::printf("anon_start_kib %ld\nanon_after_runs_kib %ld\nanon_growth_kib %ld\n",
                    startAnonKib, afterAnonKib, afterAnonKib - startAnonKib);
        std::printf("heap_start_kib %ld\nheap_after_runs_kib %ld\nheap_growth_kib %ld\n",
                    startHeapKib, afterHeapKib, afterHeapKib - startHeapKib);
        std::fflush(stdout);
        QCoreApplication::exit(startKib < 0 || afterKib < 0 ? 1 : 0);
    };
    app.watch(&form, [&] {
        startKib = residentKib();
        startHeapKib = liveHeapKib();
        startAnonKib = statusKib("RssAnon:");
        // Queued so that the runs do not start inside the first frame's paint.
        QTimer::singleShot(0, [&] {
            play(warmupRuns);
            QTimer::singleShot(quietMs, [&] {
                warmKib = residentKib();
                play(runs - warmupRuns);
                QTimer::singleShot(quietMs, report);
            });
        });
    });
    form.show();
    return app.exec();
}
